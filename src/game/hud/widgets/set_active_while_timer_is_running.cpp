/*
 * Follows a window timer's state signal from show to hide, and switches the controlled objects on
 * or off to match.
 */
#include "game/hud/widgets/set_active_while_timer_is_running.h"

#include "engine/core/fields.h"
#include "framework/view/helpers/object_helpers.h"

namespace game {

REGISTER_TYPE(SetActiveWhileTimerIsRunning);

void SetActiveWhileTimerIsRunning::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("TimerController", _timerController)("ControlledObjects", _controlledObjects)("Active", _active);
}

void SetActiveWhileTimerIsRunning::OnShow() {
    _timerController->SignalOnTimerStateChange.Add(this, &SetActiveWhileTimerIsRunning::Apply);
    // The signal tells only of changes, so the present state is applied by hand.
    Apply(_timerController->State());
}

void SetActiveWhileTimerIsRunning::OnHide() {
    if (_timerController) _timerController->SignalOnTimerStateChange.RemoveAll(this);
}

void SetActiveWhileTimerIsRunning::Apply(TimerState state) {
    // With _active false, Running compares true with false and hides the objects.
    SetActive(_controlledObjects, (state == TimerState::Running) == _active);
}

}  // namespace game
