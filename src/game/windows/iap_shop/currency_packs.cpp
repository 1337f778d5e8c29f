/*
 * Sells packs of currency through the store. A card shows its pack and starts the purchase, but
 * never touches the wallet. The answer arrives through the store's OnPurchaseEnded, where the
 * delivery component credits a completed purchase and the card speaks up only about a failed one.
 */
#include "game/windows/iap_shop/currency_packs.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/core/root/game.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(CurrencyPack);
REGISTER_TYPE(CurrencyPackDelivery);
REGISTER_TYPE(CurrencyPackCard);

void CurrencyPack::Describe(Fields& f) {
    f.Required("ProductID", ProductID).Required("Content", Content);
}

void CurrencyPackDelivery::Describe(Fields& f) {
    f.Required("Store", _store).Required("Packs", _packs)("Sound", _sound);
}

void CurrencyPackDelivery::Check() const {
    // A mistyped product ID is caught here, before a player meets a card that cannot be bought.
    for (const auto& pack : _packs) Require(_store->FindProduct(pack->ProductID), "a pack is not in the catalogue");
}

void CurrencyPackDelivery::Start() {
    _store->OnPurchaseEnded.Add(this, &CurrencyPackDelivery::OnPurchaseEnded);
}

void CurrencyPackDelivery::OnPurchaseEnded(const std::string& productId, StoreResult result) {
    const auto pack = std::ranges::find(_packs, productId, &CurrencyPack::ProductID);
    // The signal covers all of the store's products, so one that matches no pack is left to
    // others.
    if (result != StoreResult::Purchased || pack == _packs.end()) return;

    Currency& wallet = *Currency::Instance();
    wallet.AddCurrency((*pack)->Content);
    // The player has paid by now, so the wallet is saved at once and not with some later change.
    wallet.Save(DirtyFlag::Immediate);
    Sound::Play(_sound);
}

void CurrencyPackCard::Describe(Fields& f) {
    SingleButtonViewBehaviour::Describe(f);
    f.Required("Pack", _pack).Required("Amount", _amount).Required("Price", _price).Required("FailedTerm", _failedTerm);
}

void CurrencyPackCard::OnShow() {
    SingleButtonViewBehaviour::OnShow();
    _amount->SetCurrency(_pack->Content);

    const Ref<IStore> store = AGame::Service<IStore>();
    const StoreProduct* product = store ? store->FindProduct(_pack->ProductID) : nullptr;
    // Without a store or a known product the card stays visible but locked, its price text is left
    // as it was, and it does not listen for results.
    Button->SetInteractable(product != nullptr);
    if (!product) return;
    _price->SetText(product->PriceText());
    store->OnPurchaseEnded.Add(this, &CurrencyPackCard::OnPurchaseEnded);
}

void CurrencyPackCard::OnHide() {
    SingleButtonViewBehaviour::OnHide();
    if (const Ref<IStore> store = AGame::Service<IStore>()) store->OnPurchaseEnded.RemoveAll(this);
}

void CurrencyPackCard::OnButtonClicked() {
    // Needs no check for the store, since the button is locked unless OnShow found both store and
    // product.
    AGame::Service<IStore>()->Purchase(_pack->ProductID);
}

void CurrencyPackCard::OnPurchaseEnded(const std::string& productId, StoreResult result) {
    // Each card on show hears of each purchase, so the ID keeps the others quiet. Success is left
    // to CurrencyPackDelivery.
    if (productId == _pack->ProductID && result == StoreResult::Failed)
        HintMessagesManager::SpawnRefusal(_failedTerm, *this);
}

}  // namespace game
