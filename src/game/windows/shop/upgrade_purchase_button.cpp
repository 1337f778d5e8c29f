/*
 * Sells one level of one upgrade. Initialize binds the button to a level and type, and UpdateState
 * compares that level with the player's to show it as owned, for sale or locked. A click either
 * buys the upgrade and dispatches the shared signal, or opens a confirmation that can lead on to
 * the black market with the amounts still needed. The click handler is attached in OnSpawned and
 * taken off in OnDespawned, which the shop's rows call as they come and go.
 */
#include "game/windows/shop/upgrade_purchase_button.h"

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/windows/black_market/black_market_window_controller.h"
#include "game/windows/confirmation/confirmation_window_setup.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(UpgradePurchaseButton);

void UpgradePurchaseButton::Describe(Fields& f) {
    f("SpriteActive", SpriteActive)("SpriteActiveID", SpriteActiveID)("SpriteInactive", SpriteInactive);
    f("ColorActive", ColorActive)("ColorInactive", ColorInactive)("ColorOwned", ColorOwned);
    f.Required("Button", Button).Required("PriceDisplay", PriceDisplay);
    f.Required("OwnedText", OwnedText).Required("Lock", Lock);
    f.Required("NotEnoughUpgCurrConfirmationSetup", NotEnoughUpgCurrConfirmationSetup);
}

void UpgradePurchaseButton::Initialize(std::shared_ptr<Economy> economy, int level, UpgradeType type,
                                       UpgradeBoughtSignal signalUpgradeBought) {
    _economy = std::move(economy);
    _itemLevel = level;
    _type = type;
    _signalUpgradeBought = std::move(signalUpgradeBought);
    UpdateState();
}

void UpgradePurchaseButton::UpdateState() {
    const int level = _economy->GetUpgradeLevelByType(_type);
    // For a player at level 3, a button for 3 is owned, one for 4 is for sale and one for 5 is
    // locked.
    const bool isOwned = _itemLevel <= level;
    const bool isNext = _itemLevel == level + 1;
    Button->SetInteractable(isNext);
    SetLook(isNext, isOwned);
    Lock->Object().SetActive(!isNext && !isOwned);
    OwnedText->Object().SetActive(isOwned);
    PriceDisplay->Object().SetActive(isNext);
    if (isOwned) OwnedText->SetTerm("UI/Owned");
    // The price is read for the level on sale alone. OnClick does not check the state again, and
    // relies on SetInteractable above.
    if (!isNext) return;
    _purchasePrice = _economy->GetUpgradePrice(_type, _itemLevel);
    PriceDisplay->SetCurrency(_purchasePrice);
}

void UpgradePurchaseButton::SetLook(bool isActive, bool isOwned) {
    // The button's target graphic has to be an Image.
    Image& face = *Button->TargetGraphic().As<Image>();
    if (isActive) {
        // The current skin can supply its own sprite under SpriteActiveID; SpriteActive is the
        // fallback.
        face.SetSprite(CurrentSkin()->GameModeSprites.Find(SpriteActiveID).value_or(SpriteActive));
        face.SetColor(ColorActive);
    } else {
        face.SetSprite(SpriteInactive);
        face.SetColor(isOwned ? ColorOwned : ColorInactive);
    }
}

void UpgradePurchaseButton::OnSpawned() {
    Button->OnClick.Add(this, &UpgradePurchaseButton::OnClick);
}

void UpgradePurchaseButton::OnDespawned() {
    if (Button) Button->OnClick.RemoveAll(this);
}

void UpgradePurchaseButton::OnClick() {
    WindowManager& windows = *TavrinGame::WindowMgr();
    if (Currency::Instance()->HasEnoughCurrency(_purchasePrice)) {
        // The purchase comes before the signal, so that listeners read the new level when they
        // redraw.
        _economy->PurchaseUpgrade(_type);
        Sound::Play(CurrentSounds().CashRegister);
        _signalUpgradeBought->Dispatch();
    } else if (!windows.IsWindowOpened(WindowID::BlackMarket)) {
        windows.OpenWindowOnRoot(WindowID::Confirmation, NotEnoughUpgCurrConfirmationSetup,
                                 {this, &UpgradePurchaseButton::OnShortfallAnswered});
    }
}

void UpgradePurchaseButton::OnShortfallAnswered(const WindowReturnData& data) {
    // A result with no value counts as a refusal.
    if (!data.Result.ValueOr(false)) return;
    const BlackMarketWindowContext context{.GameMode = GameMode::Current(),
                                           .PrefillInput = true,
                                           .UpcomingNeededAmountOfUpgCoinsToBuyUpgrade = UpcomingAmounts()};
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::BlackMarket, context);
}

std::vector<double> UpgradePurchaseButton::UpcomingAmounts() const {
    // The first amount is what is missing now, the rest are full prices: at a price of 100 and a
    // balance of 60, with levels at 150 and 200 to follow, the list is 40, 150, 200.
    std::vector<double> amounts{_purchasePrice.Value - Currency::Instance()->GetCurrency(_purchasePrice.ID)};
    for (int level = _itemLevel + 1; level <= _economy->GetUpgradeMaxLevelByType(_type); ++level) {
        amounts.push_back(_economy->GetUpgradePrice(_type, level).Value);
    }
    return amounts;
}

}  // namespace game
