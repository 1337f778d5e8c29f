/*
 * Shows the current mode's speed-up as a button that swaps its objects and as a countdown that
 * changes colour. The button subscribes in OnShow and unsubscribes in OnHide, while the countdown
 * follows changes of mode from Awake on. For both, nitro is a stage within the speed-up and not a
 * timer of its own.
 */
#include "game/hud/boosts/speed_up_button.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/board/track/earning_area.h"

namespace game {

REGISTER_TYPE(SpeedUpButton);
REGISTER_TYPE(SpeedUpTimerDisplay);

void SpeedUpButton::Describe(Fields& f) {
    MultiStateButton::Describe(f);
    f.Required("Button", _button)("NotRunningStateObjects", _notRunningStateObjects);
    f("RunningStateObjects", _runningStateObjects)("RunningNitroStateObjects", _runningNitroStateObjects);
}

void SpeedUpButton::OnShow() {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    // Without an earning area the button is not wired up, and a tap on it does nothing here.
    if (!area) return;
    _button->OnClick.Add(this, &SpeedUpButton::OpenSpeedUpWindow);
    _speedUp = area->DoubleSpeed;
    _speedUp->SignalOnTimerStateChange.Add(this, &SpeedUpButton::UpdateState);
    // The signal reports changes, so the present state is passed in by hand once.
    UpdateState(_speedUp->State());
}

void SpeedUpButton::OnHide() {
    if (_button) _button->OnClick.RemoveAll(this);
    // OnShow may have left early, in which case there is no speed-up to unsubscribe from.
    if (_speedUp) _speedUp->SignalOnTimerStateChange.RemoveAll(this);
}

void SpeedUpButton::UpdateState(TimerState state) {
    const bool running = state == TimerState::Running;
    const bool nitro = _speedUp->IsNitroActive();
    // Exactly one of the three conditions holds. The lists go in together so that an object shared
    // by two of them stays on if either is active.
    UpdateObjsStateLists({{_runningStateObjects, running && !nitro},
                          {_runningNitroStateObjects, running && nitro},
                          {_notRunningStateObjects, !running}});
}

void SpeedUpButton::OpenSpeedUpWindow() {
    ABaseEarningArea::Current()->OpenSpeedUpWindow();
}

void SpeedUpTimerDisplay::Describe(Fields& f) {
    TimerDisplay::Describe(f);
    f("ColorTurbo", _colorTurbo)("ColorNitro", _colorNitro);
}

void SpeedUpTimerDisplay::Awake() {
    // The old mode's timer is let go before the change starts, and the new one is picked up once
    // it is done.
    GameMode::OnGameModeStartChanging.Add(this, &SpeedUpTimerDisplay::UnregisterTimerStateListener);
    GameMode::OnGameModeChanged.Add(this, &SpeedUpTimerDisplay::FollowCurrentMode);
    // A button that is revealed in the course of play wakes long after its mode began.
    FollowCurrentMode();
}

void SpeedUpTimerDisplay::FollowCurrentMode() {
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) SetTimerController(area->DoubleSpeed);
}

void SpeedUpTimerDisplay::UpdateTime(double seconds) {
    // Null if the controller is no speed multiplier. The plain time is shown then.
    const auto speedUp = GetTimerController().As<SpeedMultiplier>();
    const bool nitro = speedUp && speedUp->IsNitroActive();
    // The exchange stores the new state and yields the old one, so the colour is set only when
    // nitro starts or ends. It comes first in the condition so that the state is kept even without
    // a text.
    if (std::exchange(_nitroActive, nitro) != nitro && TimeText) TimeText->SetColor(nitro ? _colorNitro : _colorTurbo);
    // Nitro ends when the time left falls to the threshold: with 750 seconds left and a threshold
    // of 600, the display shows 150.
    TimerDisplay::UpdateTime(nitro ? seconds - speedUp->GetNitroThreshold() : seconds);
}

}  // namespace game
