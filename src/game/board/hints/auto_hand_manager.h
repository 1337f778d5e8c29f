#pragma once

#include <optional>

#include "framework/core/timers/timer_controller.h"
#include "game/board/hints/hand_manager.h"

namespace game {

class AutoHandController;
struct EventGameModeTransition;

// The lengths of automatic merging, in seconds.
struct AutoMergeConfig {
    float SecFree = 10;
    float SecVideo = 300;
    float SecCooldown = 60;

    void Describe(Fields& f);
    void CheckRemote() const;
};

// Automatic merging: plays the board with a hand that really acts, for as long as its timer runs; a cooldown follows.
// The time only passes while the player can watch. The manager's object is active just while it plays, so the two
// timers must be on another.
class AutoHandManager : public AHandManager {
public:
    // The defaults, until the remote values arrive.
    static const AutoMergeConfig& Config();

    void Describe(Fields& f) override;
    void Check() const override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    // Starts or prolongs it, with the prestige bonus on top. The very first time also fills the board with boxes.
    void AddSeconds(float seconds);

    const Ref<TimerController>& AutoHandTimer() const { return _autoHandTimer; }
    const Ref<TimerController>& CooldownTimer() const { return _cooldownTimer; }
    bool IsPaused() const { return _pausedTimeRemaining.has_value(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void Initialize() override;
    void ResetState() override;
    void Update() override;

    bool TrySuggestAction() override;
    void UpdateNextCheckTime() override { DelayNextCheck(_delayBetweenHints); }
    void OnOpenedBox();
    bool TryClearSlotIfClogged(const UnitSlotsByLevel& units, const Action& onFinished);
    void DragToBin(Vec3 from, const Action& onFinished);
    Ref<AutoHandController> AutoHand() const;

    void GiveWelcomeBoxes();
    void OnTimerStateChanged(TimerState state);
    void PauseTimerIfRunning();
    void UnpauseTimerIfPaused();
    // Unless a change of mode is under way.
    void UnpauseTimerIfWatched();
    void OnGameModeTransition(const EventGameModeTransition& transition);
    void HandleApplicationPause(bool paused);
    void HandleApplicationQuit();

    float _delayBetweenHints = 0.3f;
    Ref<TimerController> _autoHandTimer;
    Ref<TimerController> _cooldownTimer;

    std::optional<double> _pausedTimeRemaining;
    bool _isApplicationQuitting = false;
    bool _isModeChanging = false;
};

}  // namespace game
