#pragma once

#include <deque>

#include "engine/anim/tween.h"
#include "game/hud/windows/window_contexts.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelUpPopUp;

// The experience bar. It follows the economy with a delay, and is the only place where a level is paid for: once its
// pop-up has played. Levels that were left unpaid by a quit or a change of mode are played when it is next initialised.
class PlayerProgressDisplay : public AGameModeBehaviour {
public:
    using AGameModeBehaviour::Initialize;

    void Describe(Fields& f) override;

    // Experience has arrived at the bar.
    void AddXP(int xp);

    Ref<Image> MainFill;
    // Lies behind the main fill, and runs ahead of it.
    Ref<Image> WhiteFill;
    Ref<Text> LevelText;
    // Optional: the level that the bar leads to.
    Ref<Text> NextLevelText;
    Ref<game::LevelUpPopUp> LevelUpPopUp;

private:
    void Initialize() override;
    void ResetState() override;

    void ShowLevel(int level);
    void SetFills(float amount);
    Sequence FillTo(float amount, float gapSeconds);
    void QueueLevelUp(int level);
    void ShowNewLevel(int level);
    void OnPopUpFinished(const LevelUpContext& context);
    void PayLevel(int level);

    // An interruptible animation gives way to the next one that is queued.
    void Enqueue(const Sequence& animation, bool interruptible);
    void OnAnimationComplete();
    void PlayFirst();

    // The first is the one that runs.
    std::deque<Sequence> _animationQueue;
    bool _lastIsInterruptible = false;
    bool _isPaused = false;
    int _shownLevel = 0;
    int _shownXP = 0;
};

}  // namespace game
