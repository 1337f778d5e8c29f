#pragma once

#include <span>
#include <vector>

#include "game/model/modes/game_mode_definition.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

class CurrencyFlyInAnimator;
class CurrencyOverlayItem;

// The bar of currencies above all windows; whatever has the focus says which it shows. It also keeps the wallet's
// displayed amounts up with the real ones, holding a gain back while a copy of it flies to its item.
class CurrencyOverlay : public Component {
public:
    using Roles = std::span<const GameModeCurrencyID>;

    void Describe(Fields& f) override;

    virtual void SetWindowCurrencies(Roles roles);
    // A window that needs these has begun to open.
    virtual void WillRequireCurrencies(Roles) {}

    // Empty if no item has that currency.
    Ref<CurrencyOverlayItem> GetCurrencyOverlayItemByCurrencyID(CurrencyID currency) const;
    Ref<CurrencyOverlayItem> GetCurrencyOverlayItemByCurrencyID(GameModeCurrencyID role, bool createIfNotFound);
    // Every item made so far, those switched off for later use too.
    const std::vector<Ref<CurrencyOverlayItem>>& CurrencyItems() const { return _currencyItems; }

    Ref<CurrencyOverlayItem> CurrecnyItemTemplate;
    Ref<CurrencyFlyInAnimator> CurrencyFlyInTemplate;
    // Unless set, this object.
    Ref<SceneObject> ItemParentTransform;

protected:
    static bool IsDisplayedInBar(GameModeCurrencyID role);

    void OnEnable() override;
    void OnDisable() override;
    virtual Ref<CurrencyOverlayItem> AddCurrencyOverlayItem();
    virtual void ReleaseCurrencyOverlayItem(CurrencyOverlayItem& item);

private:
    SceneObject& ItemParent() const { return ItemParentTransform ? *ItemParentTransform : Object(); }
    Ref<CurrencyOverlayItem> GetFirstDisabledCurrencyOverlayItem();
    void ShowCurrencies();
    void DropFlyInsWithoutItem();

    void OnCurrencyChange(CurrencyID currency, double newValue, double difference, Vec3 position);
    void LaunchFlyIn(const CurrencyAmount& gain, Vec3 position);
    void OnFlyInFinished(CurrencyFlyInAnimator& flyIn);

    // Items are never destroyed, only switched off and used again.
    std::vector<Ref<CurrencyOverlayItem>> _currencyItems;
    std::vector<GameModeCurrencyID> _windowCurrencies;
    std::vector<Ref<CurrencyFlyInAnimator>> _activeFlyInAnimators;
};

}  // namespace game
