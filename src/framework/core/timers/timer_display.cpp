/*
 * Keeps a text label in step with a timer controller through two signals. The state signal stays
 * connected while the label listens; the time signal is added when the state is Running and
 * removed otherwise. Both lead to UpdateTime, which formats the seconds and writes them.
 */
#include "framework/core/timers/timer_display.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"

namespace framework {
namespace {

std::string Format(TimerDisplayFormat format, double seconds) {
    switch (format) {
        case TimerDisplayFormat::HighestTwo: return DateTimeHelper::TimeToStringHighest2(seconds);
        case TimerDisplayFormat::Digital: return DateTimeHelper::FormatTimeIntervalDigital(static_cast<float>(seconds));
    }
    // Reached only by a value that is none of the enumerators.
    throw std::out_of_range("DisplayFormat");
}

}  // namespace

REGISTER_TYPE(TimerDisplay);

void ATimerLabel::DescribeLabel(Fields& f) {
    f("TimerController", _controller)("TimeText", TimeText)("DisplayFormat", DisplayFormat);
}

void ATimerLabel::SetTimerController(const Ref<ITimerController>& controller) {
    // Must come before the swap, because it removes the handlers from whichever controller is held
    // at that moment.
    UnregisterTimerStateListener();
    _controller = controller;
    RegisterTimerStateListener();
}

void ATimerLabel::RegisterTimerStateListener() {
    // Without a controller the flag stays false, so a later call can still connect.
    if (_listening || !_controller) return;
    _listening = true;
    _controller->SignalOnTimerStateChange.Add(this, &ATimerLabel::UpdateState);
    // The signal only tells of announcements to come, so the present state is applied by hand.
    UpdateState(_controller->State());
}

void ATimerLabel::UnregisterTimerStateListener() {
    _listening = false;
    if (!_controller) return;
    _controller->SignalOnTimerStateChange.Remove(this, &ATimerLabel::UpdateState);
    _controller->SignalOnTimeChange.Remove(this, &ATimerLabel::UpdateTime);
}

void ATimerLabel::UpdateTime(double seconds) {
    // A timer can be overdue for a few frames before its manager notices.
    if (TimeText) TimeText->SetText(Format(DisplayFormat, std::max(seconds, 0.0)));
}

void ATimerLabel::UpdateState(TimerState state) {
    if (!_controller) return UpdateTime(0);
    const bool running = state == TimerState::Running;
    if (running && _listening) {
        _controller->SignalOnTimeChange.Add(this, &ATimerLabel::UpdateTime);
    } else {
        _controller->SignalOnTimeChange.Remove(this, &ATimerLabel::UpdateTime);
    }
    // Writes at once instead of waiting for the next beat.
    UpdateTime(running ? _controller->GetRemainingTimeInSeconds() : 0);
}

}  // namespace framework
