/*
 * Shows a diamond price and answers a tap in one of three ways: with the refusal message while one
 * is set, with the shop if the wallet falls short, or by taking the payment. After a payment the
 * subclass hook runs first and the signal follows.
 */
#include "game/hud/buttons/purchase_with_diamonds_button.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "game/hud/buttons/dimming.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/windows/open_shop.h"
#include "game/model/displays/currency_display.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(PurchaseWithDiamondsButton);

void PurchaseWithDiamondsButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("DiamondCost", _diamondCost).Required("PurchaseButton", PurchaseButton)("DiamondCostText", DiamondCostText);
    f("CostDisplay", CostDisplay);
}

void PurchaseWithDiamondsButton::SetDiamondCost(int cost) {
    _diamondCost = cost;
    if (CostDisplay) {
        CostDisplay->SetCurrency(CurrencyID::Diamonds, cost);
    } else if (DiamondCostText) {
        DiamondCostText->SetText(std::to_string(cost));
    }
}

// The button itself stays clickable. The stored term is what turns taps away, and the dimming is
// just the look.
void PurchaseWithDiamondsButton::DisableWithMessage(Term messageTerm) {
    _disabledMessageTerm = std::move(messageTerm);
    SetDimmed(PurchaseButton, true);
}

void PurchaseWithDiamondsButton::ReEnable() {
    _disabledMessageTerm.reset();
    SetDimmed(PurchaseButton, false);
}

void PurchaseWithDiamondsButton::OnShow() {
    PurchaseButton->OnClick.Add(this, &PurchaseWithDiamondsButton::OnPurchaseClicked);
    // A price that came from the fields has not been through the setter, so it is written to the
    // display here.
    SetDiamondCost(DiamondCost());
}

void PurchaseWithDiamondsButton::OnHide() {
    // Pairs with the Add in OnShow, so that handlers do not pile up as the view is shown again.
    if (PurchaseButton) PurchaseButton->OnClick.Remove(this, &PurchaseWithDiamondsButton::OnPurchaseClicked);
}

void PurchaseWithDiamondsButton::OnPurchaseClicked() {
    // Checked before the wallet, so a disabled button neither charges nor opens the shop.
    if (_disabledMessageTerm) {
        HintMessagesManager::SpawnRefusal(*_disabledMessageTerm, *this);
        return;
    }
    Currency& wallet = *Currency::Instance();
    const CurrencyAmount price{CurrencyID::Diamonds, static_cast<double>(DiamondCost())};
    if (!wallet.HasEnoughCurrency(price)) {
        OpenIAPShop(IAPShopTabType::Diamonds);
        // Nothing is bought on this path, and the player has to tap again after topping up.
        return;
    }
    // The price is taken before the hook and the signal, so whatever they grant has been paid for.
    wallet.SpendCurrency(price, true);
    OnPurchaseSuccess();
    SignalOnPurchaseSuccess.Dispatch();
}

}  // namespace game
