/*
 * Keeps the items of the currency bar in line with the window's currencies, and lets gains fly
 * into them. The wallet reports a change to OnCurrencyChange, which adds it to the displayed
 * amount at once or launches a fly-in that adds it on arrival. ShowCurrencies follows a new window
 * list, a launch and a finished flight: it drops fly-ins without a place, gives roles to items by
 * index and aims the remaining fly-ins again.
 */
#include "game/hud/currencies/currency_overlay.h"

#include "engine/core/fields.h"
#include "engine/ui/layout/layout.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/currencies/currency_fly_in_animator.h"
#include "game/hud/currencies/currency_overlay_item.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr float SecondsBetweenFlyIns = 0.5f;

}  // namespace

REGISTER_TYPE(CurrencyOverlay);

void CurrencyOverlay::Describe(Fields& f) {
    f.Required("CurrecnyItemTemplate", CurrecnyItemTemplate).Required("CurrencyFlyInTemplate", CurrencyFlyInTemplate);
    f("ItemParentTransform", ItemParentTransform);
}

bool CurrencyOverlay::IsDisplayedInBar(GameModeCurrencyID role) {
    const auto definition = Currency::Instance()->GetCurrencyDefinition(GameMode::GetGameModeCurrency(role));
    return definition && definition->DisplayInBar;
}

void CurrencyOverlay::OnEnable() {
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &CurrencyOverlay::OnCurrencyChange);
}

void CurrencyOverlay::OnDisable() {
    if (const Ref<Currency> wallet = Currency::Instance()) wallet->SignalOnCurrencyChange.RemoveAll(this);
}

void CurrencyOverlay::SetWindowCurrencies(Roles roles) {
    _windowCurrencies.clear();
    for (const GameModeCurrencyID role : roles) {
        if (IsDisplayedInBar(role) && std::ranges::count(_windowCurrencies, role) == 0)
            _windowCurrencies.push_back(role);
    }
    ShowCurrencies();
}

Ref<CurrencyOverlayItem> CurrencyOverlay::GetCurrencyOverlayItemByCurrencyID(CurrencyID currency) const {
    // Released items stay in the list with their old role, but ShowCurrencies keeps the shown ones
    // in front, so a shown item is found first.
    for (const Ref<CurrencyOverlayItem>& item : _currencyItems) {
        if (GameMode::GetGameModeCurrency(item->Role()) == currency) return item;
    }
    return nullptr;
}

Ref<CurrencyOverlayItem> CurrencyOverlay::GetCurrencyOverlayItemByCurrencyID(GameModeCurrencyID role,
                                                                             bool createIfNotFound) {
    for (const Ref<CurrencyOverlayItem>& item : _currencyItems) {
        if (item->Role() == role) return item;
    }
    if (!createIfNotFound) return nullptr;
    const Ref<CurrencyOverlayItem> item = GetFirstDisabledCurrencyOverlayItem();
    item->CurrencyController->SetCurrencyID(role);
    return item;
}

Ref<CurrencyOverlayItem> CurrencyOverlay::GetFirstDisabledCurrencyOverlayItem() {
    for (const Ref<CurrencyOverlayItem>& item : _currencyItems) {
        if (!item->Object().IsActiveSelf()) return item;
    }
    return AddCurrencyOverlayItem();
}

Ref<CurrencyOverlayItem> CurrencyOverlay::AddCurrencyOverlayItem() {
    return _currencyItems.emplace_back(Instantiate(CurrecnyItemTemplate, ItemParent()));
}

void CurrencyOverlay::ReleaseCurrencyOverlayItem(CurrencyOverlayItem& item) {
    item.Object().SetActive(false);
}

void CurrencyOverlay::ShowCurrencies() {
    DropFlyInsWithoutItem();
    while (_currencyItems.size() < _windowCurrencies.size()) AddCurrencyOverlayItem();
    for (std::size_t i = 0; i < _currencyItems.size(); ++i) {
        CurrencyOverlayItem& item = *_currencyItems[i];
        // Surplus items are hidden and kept for reuse: with four items and two currencies, items 0
        // and 1 are filled, and 2 and 3 are released.
        if (i >= _windowCurrencies.size()) {
            ReleaseCurrencyOverlayItem(item);
            continue;
        }
        item.Object().SetActive(true);
        item.CurrencyController->SetCurrencyID(_windowCurrencies[i]);
        item.SetClickable(true);
    }

    // The fly-ins aim at where the items are now.
    Layout::Rebuild(ItemParent());
    for (const Ref<CurrencyFlyInAnimator>& flyIn : _activeFlyInAnimators) {
        flyIn->SetTargetCurrencyOverlayItem(GetCurrencyOverlayItemByCurrencyID(flyIn->CurrencyID));
    }
}

void CurrencyOverlay::DropFlyInsWithoutItem() {
    // Walks a copy, as the loop erases from the list itself.
    for (const Ref<CurrencyFlyInAnimator>& flyIn : std::vector(_activeFlyInAnimators)) {
        if (std::ranges::count(_windowCurrencies, flyIn->CurrencyID, &GameMode::GetGameModeCurrency) > 0) continue;
        std::erase(_activeFlyInAnimators, flyIn);
        // The gain must still reach the displayed amount. Destroying the fly-in here bypasses its
        // Finish, so OnFlyInFinished does not run for it.
        flyIn->Deliver();
        flyIn->Object().Destroy();
    }
}

void CurrencyOverlay::OnCurrencyChange(CurrencyID currency, double, double difference, Vec3 position) {
    if (difference == 0 || currency == CurrencyID::Undefined) return;
    Currency& wallet = *Currency::Instance();
    const std::shared_ptr<CurrencyDefinition> definition = wallet.GetCurrencyDefinition(currency);
    const CurrencyFlyInType flight = definition ? definition->FlyInType : CurrencyFlyInType::None;
    // Losses show at once, and so do gains without a flight or a source; x alone tells that no
    // fly-in is wanted.
    if (flight == CurrencyFlyInType::None || difference < 0 || position.x == Currency::NoFlyIn.x) {
        wallet.AddCurrencyDisplayValue(currency, difference);
    } else if (flight == CurrencyFlyInType::Single && definition->DisplayInBar) {
        LaunchFlyIn({currency, difference}, position);
    }
}

void CurrencyOverlay::LaunchFlyIn(const CurrencyAmount& gain, Vec3 position) {
    // Placed beside the item parent and not inside it, so that laying out the items does not move
    // it.
    const Ref<CurrencyFlyInAnimator> flyIn = Instantiate(CurrencyFlyInTemplate, ItemParent().Parent());
    const Vec3 centre = TavrinGame::WindowMgr()->TopUI->Position();
    // A zero position counts as none given, and the flight then starts at the centre of the top
    // UI. Otherwise x and y are kept, and just the depth is taken from there.
    flyIn->GetTransform().SetPosition(position == Vec3(0) ? centre : Vec3(position.x, position.y, centre.z));
    flyIn->CurrencyID = gain.ID;
    flyIn->CarriedAmount = gain.Value;

    const auto isOnItsWay = [](const Ref<CurrencyFlyInAnimator>& other) { return !other->DestinationReached(); };
    // Counted before the new one joins the list: with two still under way it waits 2 * 0.5 = 1
    // second, with none it starts at once. Those that have arrived and linger do not count.
    flyIn->Delay = SecondsBetweenFlyIns * static_cast<float>(std::ranges::count_if(_activeFlyInAnimators, isOnItsWay));
    flyIn->SignalOnFinished.AddOnce(this, &CurrencyOverlay::OnFlyInFinished);
    _activeFlyInAnimators.push_back(flyIn);
    // A gain whose currency has no place in the bar is dropped again right here, and so delivered
    // at once.
    ShowCurrencies();
}

void CurrencyOverlay::OnFlyInFinished(CurrencyFlyInAnimator& flyIn) {
    if (std::erase(_activeFlyInAnimators, &flyIn) > 0) ShowCurrencies();
    // The refresh waits until no flight is left, since gains still under way are not in the
    // displayed amounts yet.
    if (_activeFlyInAnimators.empty()) Currency::Instance()->RefreshAllDisplayValues();
}

}  // namespace game
