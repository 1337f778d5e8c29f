#pragma once

#include "game/hud/currencies/currency_overlay.h"

namespace game {

class DynamicCurrencyOverlayItem;

// A currency bar whose items slide in and out. Its currencies must fly in as Particles or None: it has no list for a
// single fly-in to find its item in.
class DynamicCurrencyOverlay : public CurrencyOverlay {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    void SetWindowCurrencies(Roles roles) override;
    // Sends away the items that are not among these.
    void WillRequireCurrencies(Roles roles) override;

    // A flag for those who send things of their own flying at the bar; the bar only announces its changes.
    bool IsAnimatingChunks() const { return _isAnimatingChunks; }
    void SetIsAnimatingChunks(bool isAnimating);

    Signal<bool> OnChunksAnimationStateEvent;
    Signal<DynamicCurrencyOverlayItem&> OnDisplayedCurrencyUpdatedEvent;

    // Roles that are not listed come first.
    std::vector<GameModeCurrencyID> CurrencyOrder;

private:
    Ref<CurrencyOverlayItem> AddCurrencyOverlayItem() override;
    void ReleaseCurrencyOverlayItem(CurrencyOverlayItem& item) override;
    void Reorder();

    std::vector<Ref<DynamicCurrencyOverlayItem>> _activeItems;
    bool _isAnimatingChunks = false;
};

}  // namespace game
