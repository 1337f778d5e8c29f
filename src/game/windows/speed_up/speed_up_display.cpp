/*
 * Shows the stored speed-up time as a clock, a bar and an optional needle, and marks the part of
 * the bar that belongs to nitro. Prepare has to come before UpdateTimeDisplay, which reads the
 * nitro state from the effect stored there. Bar and nitro mark both measure against
 * SpeedMultiplier::MaxDuration(), so they share one scale.
 */
#include "game/windows/speed_up/speed_up_display.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/track_events.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(NitroDisplayController);
REGISTER_TYPE(SpeedUpDisplay);

namespace {

// Time below zero is shown as zero.
std::string ClockText(float seconds) {
    return DateTimeHelper::FormatTimeIntervalDigital(std::max(seconds, 0.0f));
}

// If the maximum were 200 seconds, 50 seconds would give 0.25.
float ShareOfMaximum(float seconds) {
    return InverseLerp(0, SpeedMultiplier::MaxDuration(), seconds);
}

}  // namespace

void NitroDisplayController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("NitroFillImage", _nitroFillImage)("RangeMin", _rangeMin)("RangeMax", _rangeMax);
}

void NitroDisplayController::Initialize(const Ref<SpeedMultiplier>& speedEffect) {
    _speedEffect = speedEffect;
    UpdateNitroFillImage();
}

void NitroDisplayController::UpdateNitroFillImage() {
    if (!_speedEffect) return;
    // The ends of the range are swapped because the mark covers what lies above the threshold:
    // with a range of 0 to 1 and a threshold at 0.75 of the maximum, the fill is 0.25.
    _nitroFillImage->SetFillAmount(Lerp(_rangeMax, _rangeMin, ShareOfMaximum(_speedEffect->GetNitroThreshold())));
}

void NitroDisplayController::OnShow() {
    // Kept so that OnHide unsubscribes from this same economy, even if another mode has become
    // current by then.
    _economy = GameMode::Current()->Economy().get();
    _economy->SignalOnShopUpgradePurchased.Add(this, &NitroDisplayController::UpdateNitroFillImage);
}

void NitroDisplayController::OnHide() {
    if (_economy) _economy->SignalOnShopUpgradePurchased.RemoveAll(this);
}

void SpeedUpDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("TimeRemainingDisplay", _timeRemainingDisplay)("NitroTimeRemainingDisplay", _nitroTimeRemainingDisplay);
    f.Required("TimeRemainingBar", _timeRemainingBar)("RangeMin", _rangeMin)("RangeMax", _rangeMax);
    f.Required("BottleAnimator", _bottleAnimator)("NitroDisplay", _nitroDisplay);
    f("Arrow", _arrow)("ArrowRotationMin", _arrowRotationMin)("ArrowRotationMax", _arrowRotationMax);
}

void SpeedUpDisplay::Prepare(const Ref<SpeedMultiplier>& speedEffect) {
    _speedEffect = speedEffect;
    // Nitro that was running already is no new activation.
    _nitroActive = speedEffect->IsNitroActive();
    if (_nitroDisplay) _nitroDisplay->Initialize(speedEffect);
}

void SpeedUpDisplay::UpdateTimeDisplay(double seconds) {
    const auto left = static_cast<float>(seconds);
    const float share = ShareOfMaximum(left);
    _timeRemainingDisplay->SetText(ClockText(left));
    _timeRemainingBar->SetFillAmount(Lerp(_rangeMin, _rangeMax, share));
    if (_arrow) _arrow->SetLocalEulerAngles({0, 0, Lerp(_arrowRotationMin, _arrowRotationMax, share)});
    _bottleAnimator->SetBool("Active", left > 0);
    UpdateNitro(left);
}

void SpeedUpDisplay::PlayRefill() {
    _bottleAnimator->SetTrigger("Refill");
}

void SpeedUpDisplay::UpdateNitro(float seconds) {
    // The exchange stores the new state and returns the old one, so the event goes out on the
    // change from off to on and not at each update while nitro runs.
    const bool wasActive = std::exchange(_nitroActive, _speedEffect->IsNitroActive());
    _bottleAnimator->SetBool("Nitro", _nitroActive);
    if (!_nitroActive) return;

    if (!wasActive) TavrinGame::Trigger(EventNitroActivated{});
    if (_nitroTimeRemainingDisplay) {
        // Nitro lasts while the time is above the threshold, so 130 seconds left with a threshold
        // of 100 show as 30.
        _nitroTimeRemainingDisplay->SetText(ClockText(seconds - _speedEffect->GetNitroThreshold()));
    }
}

}  // namespace game
