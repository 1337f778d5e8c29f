/*
 * Sells a unit of the level that was set and keeps the button's look in step with whether it can
 * be bought. UpdateState works out the look from the shop price, and it runs again when the price,
 * the wallet or the free offer changes. A click goes through OnClick, which makes room on the
 * board, purchases from the store and may open the free upgrade window, whose answer comes back to
 * OnFreeUpgradeClosed. Initialize should come before SetLevel, since UpdateState does nothing
 * without a game mode and a positive level. The click, wallet and video listeners follow spawning
 * and enabling, whereas the offer's listener lasts from Initialize to ResetState.
 */
#include "game/windows/purchase/unit_purchase_button.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/items/unit_store.h"
#include "game/board/statistics/statistics_manager.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/hud/windows/window_contexts.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"
#include "game/world/skins/game_mode_skin.h"
#include "services/adverts/ads.h"

namespace game {
namespace {

constexpr std::string_view LevelPrefixTerm = "UI/Board/Level";

}  // namespace

REGISTER_TYPE(UnitPriceDisplay);
REGISTER_TYPE(UnitPurchaseButton);

void UnitPriceDisplay::Describe(Fields& f) {
    f.Required("CurrencyDisplay", CurrencyDisplay);
}

void UnitPriceDisplay::UpdateDisplay(int level, const Economy& economy) {
    const CurrencyAmount price = economy.GetUnitShopPrice(level);
    // An undefined currency means that the unit has no price. If the first locked level is 8 and
    // the last discovered is 10, levels 8 to 10 show the level that unlocks them. An unpriced
    // level 11 takes the other branch, with its icon hidden.
    const bool isDiscoveredButLocked = price.ID == CurrencyID::Undefined &&
                                       level >= economy.LevelOfFirstItemLockedForBuy() &&
                                       level <= economy.CurrentLastUnitLevelDiscovered();
    if (const Ref<Image>& icon = CurrencyDisplay->CurrencyImage)
        icon->Object().SetActive(price.ID != CurrencyID::Undefined);
    if (isDiscoveredButLocked) {
        // The level of the best unit at which this one can be bought, shortened as the board's locked cells do.
        const std::string* prefix = Localization::Find(LevelPrefixTerm);
        // For level 8 and a sum of 4 this reads "Lv. 12" when the prefix has no translation.
        CurrencyDisplay->SetCurrencyText(
            fmt::format("{} {}", prefix ? *prefix : "Lv.", level + economy.SumOfLockedAndDiamondItems()));
    } else {
        CurrencyDisplay->SetCurrency(price);
    }
}

void UnitPurchaseButton::Describe(Fields& f) {
    f.Required("Button", _button).Required("PriceDisplay", _priceDisplay);
    f("Lock", _lock)("BoxType", _boxType)("InsufficientFundsTerm", _insufficientFundsTerm);

    f("SpriteInteractable", _affordable.Sprite)("SpriteInteractableID", _spriteInteractableID);
    f("ColorInteractable", _affordable.Tint)("PriceColorInteractable", _affordable.PriceColor);
    f("SpriteUnaffordable", _unaffordable.Sprite)("SpriteUnaffordableID", _spriteUnaffordableID);
    f("ColorUnaffordable", _unaffordable.Tint)("PriceColorUnaffordable", _unaffordable.PriceColor);
    f("SpriteLocked", _locked.Sprite)("ColorLocked", _locked.Tint)("SpriteForDiamonds", _spriteForDiamonds);
}

void UnitPurchaseButton::Initialize(const Ref<GameMode>& gameMode, const Ref<UnitStore>& store,
                                    const Ref<FreeUnitOfferManager>& offerManager) {
    const GameModeSprites& sprites = gameMode->GameModeSkin()->GameModeSprites;
    // If the skin has no sprite for the ID, the one already held stays.
    _affordable.Sprite = sprites.Find(_spriteInteractableID).value_or(_affordable.Sprite);
    _unaffordable.Sprite = sprites.Find(_spriteUnaffordableID).value_or(_unaffordable.Sprite);
    // The locked look has no price colour of its own among the described fields, so its tint
    // serves for both.
    _locked.PriceColor = _locked.Tint;

    // This has to run before _economy is replaced, because the old listener can be found only
    // through the old economy and level.
    StopListeningToPrice();
    _gameMode = gameMode;
    _economy = gameMode->Economy();
    _store = store;
    _offerManager = offerManager;
    // The offer hides this button, so it is heard while the object is inactive too.
    if (_offerManager) _offerManager->SignalFreeUnitReady.Add(this, &UnitPurchaseButton::UpdateState);
    OnSpawned();
}

void UnitPurchaseButton::ResetState() {
    // The price listener is removed while _economy is still set. Once the mode is cleared, late
    // calls to UpdateState, OnClick and OnPointerDown return at once.
    StopListeningToPrice();
    if (_offerManager) _offerManager->SignalFreeUnitReady.RemoveAll(this);
    OnDespawned();
    _gameMode = nullptr;
    _economy = nullptr;
}

void UnitPurchaseButton::OnSpawned() {
    _isSpawned = true;
    RegisterListeners();
}

void UnitPurchaseButton::OnDespawned() {
    _isSpawned = false;
    UnregisterListeners();
}

void UnitPurchaseButton::OnEnable() {
    // Enabling an object that is not spawned registers nothing; OnSpawned does that later.
    if (!_isSpawned) return;
    RegisterListeners();
    // The wallet may have changed while the button was not listening.
    UpdateState();
}

void UnitPurchaseButton::RegisterListeners() {
    _button->OnClick.Add(this, &UnitPurchaseButton::OnClick);
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &UnitPurchaseButton::OnCurrencyChange);
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoResultSignal.Add(this, &UnitPurchaseButton::UpdateState);
    }
}

void UnitPurchaseButton::UnregisterListeners() {
    _button->OnClick.RemoveAll(this);
    // The wallet and the ads service are looked up afresh and may be absent by now, so both are
    // checked.
    if (const Ref<Currency> wallet = Currency::Instance()) wallet->SignalOnCurrencyChange.RemoveAll(this);
    if (const Ref<IAds> ads = AGame::Service<IAds>()) ads->OnRewardedVideoResultSignal.RemoveAll(this);
}

void UnitPurchaseButton::StopListeningToPrice() {
    if (_economy && _level > 0) _economy->GetUnitDefinition(_level).OnPriceChanged.RemoveAll(this);
}

void UnitPurchaseButton::SetLevel(int level) {
    // The listener sits on the old level's unit definition, so it must go before _level changes.
    // Otherwise the button would keep answering to the price of a unit that it no longer sells.
    StopListeningToPrice();
    _level = level;
    if (_economy) _economy->GetUnitDefinition(_level).OnPriceChanged.Add(this, &UnitPurchaseButton::UpdateState);
    UpdateState();
}

void UnitPurchaseButton::UpdateState() {
    // Level 0 means that no level has been set yet.
    if (!_gameMode || _level <= 0) return;
    if (_offerManager) Object().SetActive(!_offerManager->IsOffering(_level));

    const CurrencyAmount price = _economy->GetUnitShopPrice(_level);
    const bool isLocked = price.ID == CurrencyID::Undefined;
    // A tap on a diamond price that cannot be paid leads to the diamond shop.
    const bool isAffordable =
        !isLocked && (price.ID == CurrencyID::Diamonds || Currency::Instance()->HasEnoughCurrency(price));

    if (_lock) _lock->Object().SetActive(isLocked);
    _button->SetInteractable(isAffordable);
    _priceDisplay->UpdateDisplay(_level, *_economy);
    // Locked wins over the other two looks. The look is copied because the diamond sprite below
    // may replace its face, which must not leak into the stored looks. A diamond price with too
    // few diamonds in the wallet still gets the affordable tint, with the diamond face if there is
    // one.
    Look look = isLocked ? _locked : isAffordable ? _affordable : _unaffordable;
    if (price.ID == CurrencyID::Diamonds && _spriteForDiamonds) look.Sprite = _spriteForDiamonds;
    Show(look);
}

void UnitPurchaseButton::Show(const Look& look) {
    if (const Ref<Image> face = _button->TargetGraphic().As<Image>()) {
        face->SetColor(look.Tint);
        // A look without a sprite changes the colours alone and leaves the present face.
        if (look.Sprite) face->SetSprite(look.Sprite);
    }
    _priceDisplay->CurrencyDisplay->TextField->SetColor(look.PriceColor);
}

void UnitPurchaseButton::OnCurrencyChange(CurrencyID id, double, double, Vec3) {
    // A change in coins doesn't refresh a button whose price is in diamonds, and the other way
    // round.
    if (id == _priceDisplay->CurrencyDisplay->CurrentCurrencyID()) UpdateState();
}

// A button that is not interactable makes no clicks, so its refusal answers the press.
void UnitPurchaseButton::OnPointerDown(PointerEventData&) {
    if (!_gameMode || _button->Interactable()) return;
    // A locked unit has no price, so a message about missing funds would be wrong for it.
    if (_economy->GetUnitShopPrice(_level).ID == CurrencyID::Undefined) return;
    HintMessagesManager::SpawnRefusal(_insufficientFundsTerm, *this);
}

void UnitPurchaseButton::OnClick() {
    if (!_gameMode) return;
    SignalOnClicked.Dispatch();
    // A purchase can change the level that the button offers.
    const int level = _level;
    // The price is read before the purchase, so that the diamonds event below reports what the
    // unit cost at the tap.
    const CurrencyAmount price = _economy->GetUnitShopPrice(level);
    if (!TryToMakeRoom(price)) {
        return HintMessagesManager::SpawnRefusal(HintMessagesManager::AllSlotsOccupiedTerm(), *this);
    }

    const UnitStore::Purchase purchase = _store->PurchaseUnit(level, _boxType, GetTransform().Position(), true);
    if (purchase.Result == UnitStore::PurchaseUnitResult::Success) {
        if (_offerManager && TryToGetFreeUpgrade()) OfferFreeUpgrade(purchase.Slot);
        if (price.ID == CurrencyID::Diamonds) {
            TavrinGame::Trigger(EventUnitBoughtForDiamonds{.GemsSpent = price.Value, .UnitLevel = level});
        }
    }
    // The refresh follows a failed purchase as well as a successful one.
    UpdateState();
}

bool UnitPurchaseButton::TryToMakeRoom(const CurrencyAmount& price) {
    if (!_store->AreSlotsFull()) return true;
    constexpr Removable OnlyFreeBoxes{.FreeBoxes = true};
    // No box is given up for a purchase that is going to fail.
    if (!Currency::Instance()->HasEnoughCurrency(price)) {
        // This only asks whether a box could make room. Take a full board, a price of 50 and a
        // balance of 20: if there is a free box, the answer is true and the box stays, so
        // PurchaseUnit deals with the missing funds. Without one, the player is told that the
        // slots are occupied.
        return static_cast<bool>(_store->FindSlotToFreeUp(_level, OnlyFreeBoxes));
    }
    return _store->TryFreeUpSlot(_level, OnlyFreeBoxes);
}

bool UnitPurchaseButton::TryToGetFreeUpgrade() const {
    // The random draw comes last, so it is made only if an upgrade is available and its window
    // isn't open already. The chance is out of 100: with 25, a draw of 24 passes and one of 25
    // doesn't.
    return _gameMode->StatisticsManager()->IsFreeUpgradeAvailable(_level) &&
           !TavrinGame::WindowMgr()->IsWindowOpened(WindowID::FreeUpgrade) &&
           Random::Shared().Range(0, 100) < _economy->GetFreeUpgradeChance(_level);
}

void UnitPurchaseButton::OfferFreeUpgrade(const Ref<SlotController>& slot) {
    const FreeUpgradeContext context{.Level = _level, .GameMode = _gameMode, .TargetSlot = slot};
    // The level is captured by value, because _level may be different by the time that the window
    // closes.
    const auto onClosed = [this, level = _level](const WindowReturnData& data) { OnFreeUpgradeClosed(level, data); };
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::FreeUpgrade, context, {this, onClosed});
}

// The button may have been recycled meanwhile, so this goes by the current mode. After a change the cell is gone.
void UnitPurchaseButton::OnFreeUpgradeClosed(int boughtLevel, const WindowReturnData& data) {
    // A window that closes without a result gives a default one.
    const FreeUpgradeResult result = data.Result.ValueOr(FreeUpgradeResult());
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode->StatisticsManager()->IsInitialized()) return;
    // The timestamp is added whether the upgrade was accepted or refused, so this has to stay
    // above the check that returns.
    mode->StatisticsManager()->AddNewFreeUpgradeTimestamp(result.AcceptedUpgrade);
    if (!result.AcceptedUpgrade || !result.TargetSlot) return;
    mode->UnitStore()->UpgradePurchase(boughtLevel, result.UpgradedLevel, _boxType, *result.TargetSlot,
                                       GetTransform().Position());
}

}  // namespace game
