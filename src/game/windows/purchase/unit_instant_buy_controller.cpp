/*
 * Picks a unit level from the player's balance in the mode's primary currency and shows it, with
 * its picture, on a UnitPurchaseDisplay. A change in that currency or a newly discovered level in
 * this mode runs UpdateDisplay again. The display's button does the buying; its click signal is
 * used here just to check whether funds are running low. Initialize adds the listeners and
 * ResetState takes them off, while a remote switch, read in Awake, can turn the whole object off.
 */
#include "game/windows/purchase/unit_instant_buy_controller.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/windows/purchase/unit_purchase_button.h"
#include "game/windows/purchase/unit_purchase_display.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(UnitInstantBuyController);

namespace {

// Negative, so the picture is punched inwards and not outwards.
constexpr float PunchScale = -0.15f;
constexpr float PunchSeconds = 0.5f;
constexpr int PunchVibrato = 5;
// Between a tap that finds too few coins and the promotion, in real seconds.
constexpr float LowFundsPopupDelay = 3.5f;

}  // namespace

void UnitInstantBuyController::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f("UnitPurchaseDisplay", _display);
}

void UnitInstantBuyController::Awake() {
    AGameModeBehaviour::Awake();
    const auto takeSwitch = [this](const RemoteConfigValue& value) {
        _isReplacedByBoxButton = value.BooleanValue();
        if (_isReplacedByBoxButton) Object().SetActive(false);
    };
    // The answer is stored as well as acted on, so that OnEnable can repeat it if something
    // activates the object again.
    RemoteConfigFetcher::GetValue("instant_box_button", {this, takeSwitch});
}

void UnitInstantBuyController::OnEnable() {
    AGameModeBehaviour::OnEnable();
    if (_isReplacedByBoxButton) Object().SetActive(false);
}

void UnitInstantBuyController::Initialize() {
    if (!_display) _display = GetComponent<UnitPurchaseDisplay>();
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(
        this, &UnitInstantBuyController::OnNewUnitLevelDiscovered);
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &UnitInstantBuyController::OnCurrencyChange);
    // The button dispatches this signal before it purchases, so CheckFunds sees the balance before
    // the price is taken.
    _display->Button->SignalOnClicked.Add(this, &UnitInstantBuyController::CheckFunds);
    // This has to come before UpdateDisplay, because the button gets its economy here and SetLevel
    // needs it to listen for price changes. With no offer manager, the button is not hidden by the
    // free offer.
    _display->Initialize(GetGameMode(), GetGameMode()->UnitStore(), nullptr, 1);
    UpdateDisplay();
}

void UnitInstantBuyController::ResetState() {
    // The display is missing if Initialize has not run, hence the checks.
    if (_display) _display->ResetState();
    TavrinGame::EventAggregator()->Unregister<EventNewUnitLevelDiscovered>(
        this, &UnitInstantBuyController::OnNewUnitLevelDiscovered);
    Currency::Instance()->SignalOnCurrencyChange.RemoveAll(this);
    if (_display) _display->Button->SignalOnClicked.Remove(this, &UnitInstantBuyController::CheckFunds);
}

void UnitInstantBuyController::OnCurrencyChange(CurrencyID id, double, double, Vec3) {
    if (id == GetGameMode()->PrimaryCurrency()) UpdateDisplay();
}

void UnitInstantBuyController::OnNewUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event) {
    if (event.GameMode == GetGameMode()->Definition()) UpdateDisplay();
}

int UnitInstantBuyController::ShownLevel() const {
    GameMode& mode = *GetGameMode();
    return mode.Economy()->GetInstantBuyUnitLevel(Currency::Instance()->GetCurrency(mode.PrimaryCurrency()));
}

void UnitInstantBuyController::CheckFunds() {
    if (!GetGameMode()) return;
    const Economy& economy = *GetGameMode()->Economy();
    const int level = ShownLevel();
    // The balance has to cover this unit and the next one. With prices of 100 and 110, a balance
    // of 150 still buys the unit but counts as low, since 210 is needed.
    const double both = economy.GetUnitCoinPrice(level).Value + economy.GetNextUnitCoinPrice(level).Value;
    if (Currency::Instance()->HasEnoughCurrency(GetGameMode()->PrimaryCurrency(), both)) return;
    SignalOnLowFunds.Dispatch();
    // The promotion's own interval keeps taps in a row from bringing more than one.
    TavrinGame::Instance()->WaitAndInvoke(
        LowFundsPopupDelay,
        {this, [] {
             // The service is looked up when the delay ends, and nothing is shown if there is
             // none.
             if (const Ref<CrossPromotionManager> promotion = AGame::Service<CrossPromotionManager>()) {
                 promotion->TryShowInsufficientFundsPopupCrossPromotion();
             }
         }});
}

void UnitInstantBuyController::UpdateDisplay() {
    GameMode& mode = *GetGameMode();
    const int level = ShownLevel();
    _display->SetUnitLevel(level);
    _display->SetUnitSprite(mode.GameModeSkin()->GetUnitSkinByLevel(level)->SpriteFront());
    // The new level is stored and compared with the old one in one step. Going from 4 to 5 plays
    // the punch; a coin change that leaves the level at 5 stops here.
    if (std::exchange(_shownLevel, level) == level) return;

    Transform& picture = _display->ItemImage->GetTransform();
    // A punch that is still running is finished first, so that the next one doesn't start from a
    // half-scaled picture.
    CompleteTweens(picture);
    TweenPunchScale(picture, Vec3(PunchScale), PunchSeconds, PunchVibrato);
}

}  // namespace game
