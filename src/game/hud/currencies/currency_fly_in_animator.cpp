/*
 * Flies one gain to the currency bar. Start hands the flight to a tweener, whose arrival calls
 * Deliver and whose end calls Finish. The currency, amount and delay must be set before Start,
 * which reads them to set up the display and the flight.
 */
#include "game/hud/currencies/currency_fly_in_animator.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "game/hud/currencies/currency_overlay_item.h"
#include "game/hud/widgets/gui_position_tweener.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr float FlightSeconds = 0.75f;
constexpr float ScaleIncrease = 2;
constexpr float LingerSeconds = 3;

}  // namespace

REGISTER_TYPE(CurrencyFlyInAnimator);

void CurrencyFlyInAnimator::Describe(Fields& f) {
    f("AmountDisplay", AmountDisplay);
}

void CurrencyFlyInAnimator::SetTargetCurrencyOverlayItem(const Ref<CurrencyOverlayItem>& item) {
    _targetCurrencyOverlayItem = item;
    // Before Start there is no tweener yet; Start then aims at the stored item through
    // TargetPoint.
    if (_tweener) _tweener->SetTargetPosInScreenSpace(TargetPoint());
}

void CurrencyFlyInAnimator::Deliver() {
    // Both the arrival and the overlay may call this, and the flag keeps the gain from being added
    // twice.
    if (std::exchange(_destinationReached, true)) return;
    Currency::Instance()->AddCurrencyDisplayValue(CurrencyID, CarriedAmount);
}

void CurrencyFlyInAnimator::Start() {
    if (AmountDisplay) AmountDisplay->SetCurrency(CurrencyID, CarriedAmount);
    _tweener = GUIPositionTweener::Tween(GetTransform(), TargetPoint(), FlightSeconds, ScaleIncrease, LingerSeconds);
    _tweener->Delay = Delay;
    _tweener->SignalOnDestinationReached.Add(this, &CurrencyFlyInAnimator::Deliver);
    _tweener->SignalOnFinished.Add(this, &CurrencyFlyInAnimator::Finish);
}

Vec3 CurrencyFlyInAnimator::TargetPoint() const {
    const Vec3 farTopRight(Screen::Size(), 0);
    // Without an item, or without a centre for its icon, a 1920 by 1080 screen gives the target
    // (1920, 1080, 0).
    return _targetCurrencyOverlayItem ? _targetCurrencyOverlayItem->IconCentre().value_or(farTopRight) : farTopRight;
}

void CurrencyFlyInAnimator::Finish() {
    // Dispatched before the destruction, so that listeners still receive a usable object.
    SignalOnFinished.Dispatch(*this);
    Object().Destroy();
}

}  // namespace game
