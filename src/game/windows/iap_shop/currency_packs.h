#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/locale/term.h"
#include "framework/view/widgets/single_button_view.h"
#include "game/model/wallet/currency_amount.h"
#include "services/store/store.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyDisplay;

// What the player gets for one of the store's products.
class CurrencyPack : public Described {
public:
    void Describe(Fields& f) override;

    std::string ProductID;
    CurrencyAmount Content;
};

// Hands over the packs that have been paid for. It lasts for the whole run, so that no purchase depends on a window
// still being open when the store answers.
class CurrencyPackDelivery : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

private:
    void Start() override;
    void OnPurchaseEnded(const std::string& productId, StoreResult result);

    Ref<IStore> _store;
    std::vector<std::shared_ptr<CurrencyPack>> _packs;
    SoundClipPtr _sound;
};

// Shows a pack with the store's price, and starts its purchase.
class CurrencyPackCard : public SingleButtonViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnButtonClicked() override;
    void OnPurchaseEnded(const std::string& productId, StoreResult result);

    std::shared_ptr<CurrencyPack> _pack;
    Ref<CurrencyDisplay> _amount;
    Ref<Text> _price;
    Term _failedTerm;
};

}  // namespace game
