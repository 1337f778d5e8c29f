#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "game/model/wallet/currency_amount.h"
#include "game/windows/shop/shop_entry.h"

namespace engine {
class Button;
class Image;
class Localize;
class Sprite;
}  // namespace engine

namespace framework {
struct WindowReturnData;
}

namespace game {

class ConfirmationWindowSetup;
class CurrencyDisplay;
class GameModeSpriteID;

// Buys one level of a shop upgrade. A player who is short of its currency is offered the way to the black market.
class UpgradePurchaseButton : public Component, public IPoolable {
public:
    void Describe(Fields& f) override;

    // `level` is the one that the button sells.
    void Initialize(std::shared_ptr<Economy> economy, int level, UpgradeType type,
                    UpgradeBoughtSignal signalUpgradeBought);
    void UpdateState();

    void OnSpawned() override;
    void OnDespawned() override;

    std::shared_ptr<Sprite> SpriteActive;
    // The mode's own in place of SpriteActive.
    std::shared_ptr<GameModeSpriteID> SpriteActiveID;
    std::shared_ptr<Sprite> SpriteInactive;
    Color ColorActive;
    Color ColorInactive;
    Color ColorOwned;
    Ref<engine::Button> Button;
    Ref<CurrencyDisplay> PriceDisplay;
    Ref<Localize> OwnedText;
    Ref<Image> Lock;
    std::shared_ptr<ConfirmationWindowSetup> NotEnoughUpgCurrConfirmationSetup;

private:
    void SetLook(bool isActive, bool isOwned);
    void OnClick();
    void OnShortfallAnswered(const WindowReturnData& data);
    // What is missing for this level, and then the full price of each later one.
    std::vector<double> UpcomingAmounts() const;

    std::shared_ptr<Economy> _economy;
    int _itemLevel = 0;
    UpgradeType _type{};
    UpgradeBoughtSignal _signalUpgradeBought;
    CurrencyAmount _purchasePrice;
};

}  // namespace game
