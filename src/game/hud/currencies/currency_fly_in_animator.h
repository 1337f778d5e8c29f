#pragma once

#include "game/model/wallet/currency_amount.h"
#include "game/prelude.h"

namespace game {

class CurrencyDisplay;
class CurrencyOverlayItem;
class GUIPositionTweener;

// Carries one gain to its item of the currency bar, and adds it to the displayed amount on arrival.
class CurrencyFlyInAnimator : public Component {
public:
    void Describe(Fields& f) override;

    const Ref<CurrencyOverlayItem>& TargetCurrencyOverlayItem() const { return _targetCurrencyOverlayItem; }
    void SetTargetCurrencyOverlayItem(const Ref<CurrencyOverlayItem>& item);
    bool DestinationReached() const { return _destinationReached; }
    // Adds the gain to the displayed amount now, unless that has been done.
    void Deliver();

    game::CurrencyID CurrencyID = game::CurrencyID::Undefined;
    double CarriedAmount = 0;
    float Delay = 0;
    Ref<CurrencyDisplay> AmountDisplay;

    // Some time after the arrival, as it destroys itself.
    Signal<CurrencyFlyInAnimator&> SignalOnFinished;

private:
    void Start() override;
    Vec3 TargetPoint() const;
    void Finish();

    Ref<CurrencyOverlayItem> _targetCurrencyOverlayItem;
    Ref<GUIPositionTweener> _tweener;
    bool _destinationReached = false;
};

}  // namespace game
