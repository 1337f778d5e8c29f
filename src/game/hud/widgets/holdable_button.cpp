/*
 * Runs a routine from press to release that reports the time held.
 */
#include "game/hud/widgets/holdable_button.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(HoldableButton);

void HoldableButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    // Another press during a hold does not restart the clock.
    if (!_hold.IsRunning()) _hold = StartRoutine(ReportHold());
}

void HoldableButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    _hold.Stop();
}

Routine HoldableButton::ReportHold() {
    const double start = Time::Unscaled();
    while (true) {
        // Subtracted as doubles and only then narrowed, so a long uptime costs no precision.
        if (IsPressed()) onHoldDown.Dispatch(static_cast<float>(Time::Unscaled() - start));
        co_await NextFrame();
    }
}

}  // namespace game
