#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/hud/windows/window_contexts.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class LevelUpProgressBar;
class LevelUpRewardDisplay;

// The parts that show a level and what it brings, in the pop-up and in the window alike.
class LevelUpSummary {
public:
    Ref<Text> Level;
    Ref<game::LevelUpProgressBar> LevelUpProgressBar;

protected:
    void DescribeSummary(Fields& f);
    void ShowLevel(const LevelUpContext& context);

private:
    std::vector<Ref<LevelUpRewardDisplay>> _displays;
};

// Celebrates a new level over the main screen, without stopping the game. It stands still while the screen is hidden.
class LevelUpPopUp : public AViewBehaviour, public LevelUpSummary {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Activate(const LevelUpContext& context, Action onFinished);
    // Takes it off the screen; the callback is never called.
    void Cancel();
    // The animation ends by calling this.
    void OnAnimationFinished() { std::exchange(_onFinished, {})(); }

    // Has the trigger "Play".
    Ref<Animator> PopUpAnimator;

private:
    void OnShow() override;
    void OnHide() override;

    Action _onFinished;
};

}  // namespace game
