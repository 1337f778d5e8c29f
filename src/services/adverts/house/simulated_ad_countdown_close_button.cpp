/*
 * Switches an advert's dial and close button to opposite states, so that one stands in for the
 * other. A countdown runs a routine for the digits beside a tween for the dial, both over the same
 * time.
 */
#include "services/adverts/house/simulated_ad_countdown_close_button.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"

namespace services {

REGISTER_TYPE(SimulatedAdCountdownCloseButton);

void SimulatedAdCountdownCloseButton::Describe(Fields& f) {
    f("CountDownTime", _countDownTime).Required("AssociatedButton", _associatedButton);
    f.Required("CountdownImage", _countdownImage).Required("CountdownText", _countdownText);
}

void SimulatedAdCountdownCloseButton::StartCountdown(bool useCountdown) {
    // An advert that ended early may have left both running; the old routine would bring the
    // button too soon, and the old tween would move the new dial.
    _countdown.Stop();
    KillTweens(*_countdownImage);
    ShowCloseButton(!useCountdown);
    if (useCountdown) _countdown = StartRoutine(CountDown());
}

Routine SimulatedAdCountdownCloseButton::CountDown() {
    _countdownImage->SetFillAmount(1);
    TweenFill(*_countdownImage, 0, static_cast<float>(_countDownTime)).SetEase(Ease::Linear);
    for (int left = _countDownTime; left >= 0; --left) {
        _countdownText->SetText(fmt::format("{:02}", left));
        // From 5 the text goes through 05 to 00 in five seconds; 00 has no wait, so the button
        // comes as the dial runs empty.
        if (left > 0) co_await Seconds(1);
    }
    ShowCloseButton(true);
}

void SimulatedAdCountdownCloseButton::ShowCloseButton(bool show) {
    _countdownImage->Object().SetActive(!show);
    _associatedButton->Object().SetActive(show);
}

}  // namespace services
