#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound.h"
#include "framework/view/views/view_behaviour.h"
#include "game/model/events/game_events.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace framework {
class TimerControllerInWindow;
struct WindowReturnData;
}  // namespace framework

namespace game {

class ConfirmationWindowSetup;
class CurrencyDisplay;
struct RestartPrestigeRewardUnitAmountTuple;

// What a prestige would pay for the board, line by line, and the button that takes it. While the run's level is too low
// or the cooldown runs, a cover lies over that button; nothing else holds the player back.
class PrestigeDisplayController : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void Initialize(PrestigeSource source);

private:
    // Pooled conversion lines under one parent.
    struct Lines {
        void Show(std::span<const RestartPrestigeRewardUnitAmountTuple> tuples, int anonymousCount = 0);
        void Clear();

        Ref<SceneObject> Parent;
        std::vector<Ref<SceneObject>> Spawned;
    };

    void OnCreated() override;
    void SetInitialState();
    void RefuseForNow();

    void AskToReset();
    void OnConfirmationClosed(const WindowReturnData& answer);

    void ToggleAllLevels();
    void HideAllLevels();

    Ref<CurrencyDisplay> _currentToolsAmountDisplay;
    Ref<CurrencyDisplay> _youWillReceiveCurrencyDisplay;
    Ref<SceneObject> _nothingToShowHereText;
    Ref<SceneObject> _progressDisplay;
    Lines _boardLines;

    Ref<Button> _resetProgressButton;
    std::shared_ptr<ConfirmationWindowSetup> _confirmationWindowSetup;
    SoundClipPtr _resetSound;
    Ref<CanvasGroup> _cooldownCoverCanvasGroup;
    Ref<Button> _cooldownHintButton;
    Ref<TimerControllerInWindow> _resetCooldownTimerController;
    Ref<CanvasGroup> _lockCoverCanvasGroup;
    Ref<Button> _lockHintButton;

    Ref<Button> _carRewardsInfoButton;
    std::vector<Ref<Button>> _carRewardsCloseButtons;
    Ref<SceneObject> _carRewardsInfoPopup;
    Lines _allLevelLines;

    PrestigeSource _source = PrestigeSource::Undefined;
};

}  // namespace game
