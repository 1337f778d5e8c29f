#pragma once

#include <vector>

#include "game/board/cells/fading_special_slot.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Animator;
class Button;
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

// Shows how near the run's best unit is to the level that allows a prestige, over the last three levels.
class PrestigeProgressDisplay : public AAutoGameModeBehaviour {
public:
    static constexpr int LevelsCount = 3;

    void Describe(Fields& f) override;

    static bool IsReadyToShow(int currentLevel);
    static int GetRequiredPrestigeLevel();

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void OnShow() override { UpdateReadyState(); }

    void Setup();
    void UpdateState() { ShowProgress(true); }
    void ShowProgress(bool animate);
    void UpdateReadyState();
    int CurrentLevel() const;
    void OpenPrestigeWindow();

    // All are optional.
    Ref<Animator> _animator;
    Ref<Button> _button;
    Ref<Image> _mainFill;
    // The required unit, which fills in over its silhouette during the last level.
    Ref<Image> _finalUnitFill;
    Ref<Image> _finalUnitSilhouette;
    std::vector<Ref<Text>> _levelNumbers;
    // Names the car that allows the prestige: its name is PARAM1, its level PARAM2.
    Ref<Localize> _targetCaption;
};

// Gives that display a place behind the main mode's cells, once a prestige is near.
class PrestigeProgressSlot : public AFadingSpecialSlot {
public:
    int Priority() const override { return 50; }

private:
    float FadeSeconds() const override { return 0.2f; }
    void OnCreated() override;
    void UpdateState();
    bool TryShowInstanceIfReady();
    void Withdraw() { SetActive(false); }
};

}  // namespace game
