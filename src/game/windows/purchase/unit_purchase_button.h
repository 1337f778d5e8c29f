#pragma once

#include <memory>

#include "engine/locale/term.h"
#include "engine/scene/pool.h"
#include "engine/ui/events/pointer_events.h"
#include "game/board/items/box_controller.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Button;
}

namespace framework {
struct WindowReturnData;
}

namespace game {

class CurrencyDisplay;
class Economy;
class FreeUnitOfferManager;
class GameModeSpriteID;
class SlotController;
class UnitStore;

// A unit's shop price or, while a discovered unit is locked, the unit level that will unlock it.
class UnitPriceDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void UpdateDisplay(int level, const Economy& economy);

    Ref<game::CurrencyDisplay> CurrencyDisplay;
};

// Buys one unit of a level and puts it on the board. It looks affordable, unaffordable or locked, and says why it
// refuses. It belongs on the object of its Button.
class UnitPurchaseButton : public Component, public IPoolable, public IPointerPressHandler {
public:
    void Describe(Fields& f) override;

    // Only a button with an offer manager, as in the shop, offers free upgrades.
    void Initialize(const Ref<GameMode>& gameMode, const Ref<UnitStore>& store,
                    const Ref<FreeUnitOfferManager>& offerManager);
    // A tap, before anything is bought for it.
    Signal<> SignalOnClicked;
    void ResetState();

    int Level() const { return _level; }
    void SetLevel(int level);
    void UpdateState();

    void OnSpawned() override;
    void OnDespawned() override;
    void OnPointerDown(PointerEventData& data) override;

private:
    // The button's face and the colour of its price in one state.
    struct Look {
        std::shared_ptr<engine::Sprite> Sprite;
        Color Tint;
        Color PriceColor;
    };

    void OnEnable() override;
    void OnDisable() override { UnregisterListeners(); }
    void RegisterListeners();
    void UnregisterListeners();
    void StopListeningToPrice();

    void Show(const Look& look);
    void OnCurrencyChange(CurrencyID id, double newAmount, double change, Vec3 position);
    void OnClick();
    bool TryToMakeRoom(const CurrencyAmount& price);
    bool TryToGetFreeUpgrade() const;
    void OfferFreeUpgrade(const Ref<SlotController>& slot);
    void OnFreeUpgradeClosed(int boughtLevel, const WindowReturnData& data);

    Ref<Button> _button;
    Ref<UnitPriceDisplay> _priceDisplay;
    Ref<Image> _lock;
    int _boxType = BoxQuality::Shop;
    Look _affordable;
    Look _unaffordable;
    Look _locked;
    // Optional: the face of a price in diamonds.
    std::shared_ptr<Sprite> _spriteForDiamonds;
    std::shared_ptr<GameModeSpriteID> _spriteInteractableID;
    std::shared_ptr<GameModeSpriteID> _spriteUnaffordableID;
    Term _insufficientFundsTerm;

    Ref<GameMode> _gameMode;
    Ref<UnitStore> _store;
    Ref<FreeUnitOfferManager> _offerManager;
    std::shared_ptr<Economy> _economy;
    int _level = 0;
    bool _isSpawned = false;
};

}  // namespace game
