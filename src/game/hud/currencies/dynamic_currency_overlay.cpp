/*
 * Turns the list of roles that a window wants into requests on single items, which then slide in
 * or out by themselves. SetWindowCurrencies first withdraws the requests that no longer hold, then
 * requests an item for each role the bar displays, and at last puts the items in order.
 * _activeItems holds the items in use, added and released together with the base class.
 */
#include "game/hud/currencies/dynamic_currency_overlay.h"

#include "engine/core/fields.h"
#include "game/hud/currencies/dynamic_currency_overlay_item.h"

namespace game {

REGISTER_TYPE(DynamicCurrencyOverlay);

void DynamicCurrencyOverlay::Describe(Fields& f) {
    CurrencyOverlay::Describe(f);
    f("CurrencyOrder", CurrencyOrder);
}

void DynamicCurrencyOverlay::Check() const {
    Require(static_cast<bool>(CurrecnyItemTemplate.As<DynamicCurrencyOverlayItem>()),
            "The item template needs a DynamicCurrencyOverlayItem");
}

void DynamicCurrencyOverlay::SetWindowCurrencies(Roles roles) {
    WillRequireCurrencies(roles);
    for (const GameModeCurrencyID role : roles) {
        if (!IsDisplayedInBar(role)) continue;
        // Makes the item if there is none yet. The cast is used untested: Check demands a template
        // of the right type.
        GetCurrencyOverlayItemByCurrencyID(role, true).As<DynamicCurrencyOverlayItem>()->SetIsRequested(true);
    }
    // Comes after the loop, since the loop may have added items that have no proper place yet.
    Reorder();
}

void DynamicCurrencyOverlay::WillRequireCurrencies(Roles roles) {
    for (const Ref<DynamicCurrencyOverlayItem>& item : _activeItems) {
        if (std::ranges::count(roles, item->Role()) == 0) item->SetIsRequested(false);
    }
}

Ref<CurrencyOverlayItem> DynamicCurrencyOverlay::AddCurrencyOverlayItem() {
    const auto item = CurrencyOverlay::AddCurrencyOverlayItem().As<DynamicCurrencyOverlayItem>();
    item->OnCurrencyUpdatedEvent.Add(
        this, [this](DynamicCurrencyOverlayItem& updated) { OnDisplayedCurrencyUpdatedEvent.Dispatch(updated); });
    return _activeItems.emplace_back(item);
}

void DynamicCurrencyOverlay::SetIsAnimatingChunks(bool isAnimating) {
    // The new value is stored before the signal goes out, so listeners that ask IsAnimatingChunks
    // get the new answer. Setting the same value again is silent.
    if (std::exchange(_isAnimatingChunks, isAnimating) != isAnimating)
        OnChunksAnimationStateEvent.Dispatch(isAnimating);
}

void DynamicCurrencyOverlay::ReleaseCurrencyOverlayItem(CurrencyOverlayItem& item) {
    std::erase(_activeItems, dynamic_cast<DynamicCurrencyOverlayItem*>(&item));
    CurrencyOverlay::ReleaseCurrencyOverlayItem(item);
}

void DynamicCurrencyOverlay::Reorder() {
    for (const GameModeCurrencyID role : CurrencyOrder) {
        // Each listed item moves to the end in turn, which leaves them in the listed order: A, B,
        // C with the order C, A becomes B, C, A. The false keeps sorting from creating items.
        if (const auto item = GetCurrencyOverlayItemByCurrencyID(role, false)) item->Object().SetAsLastSibling();
    }
}

}  // namespace game
