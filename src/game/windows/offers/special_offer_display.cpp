/*
 * Shows the running special offer on a card and carries its purchase from the click to the result.
 * The window and the shop section each hand a pack to SpecialOfferDisplay::SetOffer, which fills
 * in the rewards and prices. A click goes to SpecialOffersManager, the store reports back through
 * OnPurchaseEnded, and ResultSignal then closes the window or redraws the section. The manager's
 * offer timer is shared state: its expiry ends both views, except while their card waits for a
 * purchase. Listeners are added and removed in matching pairs, so a new subscription needs its
 * removal in the opposite method.
 */
#include "game/windows/offers/special_offer_display.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "framework/view/timers/timers_in_window.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/pools/template_switcher.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/unit_skin_definition.h"

namespace game {
namespace {

// The number goes in as it is, with a minus sign in front: a discount of 40 reads "-40%".
std::string DiscountText(const SpecialOfferRewardPack& pack) {
    return fmt::format("-{}%", pack.Discount());
}

// Touches the timer only in the Running state, so a missing, paused or already expired timer is
// left alone and a second call in a row has no further effect.
void ExpireRunningOffer() {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        if (timer->State() == TimerState::Running) timer->ExpireTimer();
    }
}

}  // namespace

REGISTER_TYPE(SpecialOfferUnitDisplay);
REGISTER_TYPE(SpecialOfferRewardsDisplay);
REGISTER_TYPE(SpecialOfferDisplay);
REGISTER_TYPE(SpecialOfferWindowController);
REGISTER_TYPE(ShopSpecialOfferDisplay);

void SpecialOfferUnitDisplay::Describe(Fields& f) {
    f.Required("UnitImage", _unitImage)("LevelText", _levelText)("DiscountPercentageDisplay", _discountText);
}

void SpecialOfferUnitDisplay::Show(const SpecialOfferRewardPack& pack) const {
    // A pack with a level of 0 or less is shown as level 1, so the sprite lookup and the label
    // agree and neither gets a level below 1.
    const int level = std::max(pack.UnitLevel(), 1);
    // Without a current mode there is no skin to ask, and the image keeps its last sprite while
    // the texts below still change.
    if (const Ref<GameMode> mode = GameMode::Current()) {
        _unitImage->SetSprite(mode->GameModeSkin()->GetUnitSkinByLevel(level)->SpriteFront());
    }
    if (_levelText) _levelText->SetText(std::to_string(level));
    if (_discountText) _discountText->SetText(DiscountText(pack));
}

void SpecialOfferRewardsDisplay::Describe(Fields& f) {
    f.Required("DiamondsReward", _diamondsReward).Required("DiamondsAmount", _diamondsAmount);
    f.Required("GoldenBoxesReward", _goldenBoxesReward).Required("GoldenBoxesAmount", _goldenBoxesAmount);
    f.Required("AdAwayReward", _adAwayReward).Required("UnitDisplaySwitcher", _unitDisplaySwitcher);
}

void SpecialOfferRewardsDisplay::Show(const SpecialOfferRewardPack& pack) const {
    _diamondsReward->SetActive(pack.Diamonds > 0);
    // The cast drops any fraction, so 250.9 would read "x250" and not "x250.9".
    _diamondsAmount->SetText(fmt::format("x{}", static_cast<long long>(pack.Diamonds)));
    _goldenBoxesReward->SetActive(pack.NumGoldenBoxes > 0);
    _goldenBoxesAmount->SetText(fmt::format("x{}", pack.NumGoldenBoxes));
    _adAwayReward->SetActive(pack.HasAdAway);

    const Ref<GameMode> mode = GameMode::Current();
    const Ref<SceneObject> look = mode ? mode->GameModeSkin()->SpecialOfferUnitDisplayTemplate : nullptr;
    // The mode's skin may bring its own look for the unit, which replaces the current instance.
    // With no mode or no such template the instance already in place is filled instead, and if
    // there is none the unit part is skipped.
    const Ref<SceneObject> unit =
        look ? _unitDisplaySwitcher->SetCurrentInstance(look) : _unitDisplaySwitcher->CurrentInstance();
    if (const auto display = unit ? unit->GetComponent<SpecialOfferUnitDisplay>() : nullptr) display->Show(pack);
}

void SpecialOfferDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("RewardsDisplay", _rewardsDisplay).Required("TimerDisplay", _timerDisplay);
    f.Required("PurchaseButton", _purchaseButton).Required("FailedTerm", _failedTerm);
    f("OriginalPriceDisplay", _originalPriceDisplay)("DiscountedPriceDisplay", _discountedPriceDisplay);
    f("DiscountPercentageDisplay", _discountPercentageDisplay);
}

// Both owners call this whenever they have a pack to show, also for the same pack again, so it has
// to set every part of the card anew.
void SpecialOfferDisplay::SetOffer(OfferPack pack, SpecialOfferSource source) {
    _currentOffer = std::move(pack);
    _isPurchaseInProgress = false;
    _source = source;
    // An empty pack leaves the old texts standing, but OnPurchaseClicked checks for a pack and
    // will not buy anything.
    if (!_currentOffer) return;

    _rewardsDisplay->Show(*_currentOffer);
    if (_discountPercentageDisplay) _discountPercentageDisplay->SetText(DiscountText(*_currentOffer));
    ShowPrices(*_currentOffer);
    SpecialOffersManager::RegisterShown(*_currentOffer);
}

// A missing store service is treated like an unknown product: both leave the product null, which
// disables the button and expires the running offer.
void SpecialOfferDisplay::ShowPrices(const SpecialOfferRewardPack& pack) {
    const Ref<IStore> store = AGame::Service<IStore>();
    const StoreProduct* product = store ? store->FindProduct(pack.ID) : nullptr;
    _purchaseButton->SetInteractable(product != nullptr);
    // A pack that the store does not sell cannot be offered.
    if (!product) return ExpireRunningOffer();

    const SpecialOfferPrices prices = FormatOfferPrices(product->Price, product->CurrencyCode, pack.Discount());
    if (_discountedPriceDisplay) _discountedPriceDisplay->SetText(prices.Discounted);
    if (_originalPriceDisplay) _originalPriceDisplay->SetText(prices.Original);
}

void SpecialOfferDisplay::OnShow() {
    AViewBehaviour::OnShow();
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimeChange.Add(this, &SpecialOfferDisplay::OnTimeChange);
        // Fills in the time at once; otherwise the label would keep its old text until the timer's
        // next signal.
        OnTimeChange(timer->GetRemainingTimeInSeconds());
    }
    _purchaseButton->OnClick.Add(this, &SpecialOfferDisplay::OnPurchaseClicked);
    if (const Ref<IStore> store = AGame::Service<IStore>()) {
        store->OnPurchaseEnded.Add(this, &SpecialOfferDisplay::OnPurchaseEnded);
    }
}

// Undoes what OnShow subscribed, fetching the timer and store afresh because the card keeps no
// reference to either.
void SpecialOfferDisplay::OnHide() {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimeChange.Remove(this, &SpecialOfferDisplay::OnTimeChange);
    }
    if (_purchaseButton) _purchaseButton->OnClick.Remove(this, &SpecialOfferDisplay::OnPurchaseClicked);
    if (const Ref<IStore> store = AGame::Service<IStore>()) store->OnPurchaseEnded.RemoveAll(this);
    AViewBehaviour::OnHide();
}

// The lower bound keeps a late tick from showing negative time: -0.3 seconds is written as 0.
void SpecialOfferDisplay::OnTimeChange(double seconds) {
    // While the player pays, the paused timer has nothing to say.
    if (!_isPurchaseInProgress) _timerDisplay->SetText(DateTimeHelper::TimeToStringHighest2(std::max(seconds, 0.0)));
}

void SpecialOfferDisplay::OnPurchaseClicked() {
    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    if (_isPurchaseInProgress || !_currentOffer || !offers) return;
    // The flag takes the manager's answer, so when BuyOffer returns false the button stays usable,
    // and when it returns true further clicks are ignored until OnPurchaseEnded clears it.
    _isPurchaseInProgress = offers->BuyOffer(_currentOffer, _source);
}

// Every card hears the store; only the one that started this purchase answers it.
void SpecialOfferDisplay::OnPurchaseEnded(const std::string& productId, StoreResult result) {
    if (!_isPurchaseInProgress || !_currentOffer || productId != _currentOffer->ID) return;
    // Cleared before the signal goes out, since the owners ask IsPurchaseInProgress and must no
    // longer see a purchase. A result that is neither Failed nor Purchased does nothing more than
    // this.
    _isPurchaseInProgress = false;
    if (result == StoreResult::Failed) HintMessagesManager::SpawnRefusal(_failedTerm, *this);
    if (result == StoreResult::Purchased) ResultSignal.Dispatch(true);
}

void SpecialOfferWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("SpecialOfferDisplay", _display);
}

void SpecialOfferWindowController::OnEnable() {
    WindowControllerExtended::OnEnable();
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Add(this, &SpecialOfferWindowController::OnTimerStateChange);
    }
}

void SpecialOfferWindowController::OnDisable() {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Remove(this, &SpecialOfferWindowController::OnTimerStateChange);
    }
    WindowControllerExtended::OnDisable();
}

void SpecialOfferWindowController::PrepareToOpenWindow(const Payload& context) {
    // The values of an earlier opening must not last into this one, because OnWindowClosed reads
    // both to decide what to report.
    _source = SpecialOfferSource::Undefined;
    _bought = false;
    const auto* offer = context.Find<SpecialOfferContext>();
    _currentOffer = offer ? offer->RewardPack : nullptr;
    if (!_currentOffer) {
        // Nothing to show: the offer that led here is over.
        ExpireRunningOffer();
        return;
    }
    _source = offer->Source;
    // A window that shows a pack always has a running offer behind it.
    const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef();
    // A running timer is not restarted, so opening the window again does not prolong the offer.
    // The duration is given in hours and the timer counts seconds: 24 hours become 86400.
    if (timer && timer->State() != TimerState::Running)
        timer->StartTimer(_currentOffer->HourDuration * 3600, _currentOffer->ID);
    _display->SetOffer(_currentOffer, _source);
    // OnWindowClosed takes this listener off again; otherwise a window opened twice would close
    // twice for one purchase.
    _display->ResultSignal.Add(this, &SpecialOfferWindowController::Close);
}

void SpecialOfferWindowController::OnTimerStateChange(TimerState newState) {
    switch (newState) {
        case TimerState::Undefined:
        case TimerState::NotRunning:
        case TimerState::Running: return;
        case TimerState::Expired:
            // During a purchase the expiry is passed over, and a successful result closes the
            // window through ResultSignal instead.
            if (!_display->IsPurchaseInProgress()) Close(false);
            return;
    }
    // Each listed state returns above, so only a value outside the enum's known states gets here.
    throw std::out_of_range(fmt::format("newState: {}", static_cast<int>(newState)));
}

void SpecialOfferWindowController::Close(bool bought) {
    // Set before the window closes, because OnWindowClosed depends on it to tell a purchase from a
    // cancel.
    _bought = bought;
    CloseWindow(SpecialOfferWindowResult{bought});
}

// The close button and the back key come here too.
void SpecialOfferWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    _display->ResultSignal.Remove(this, &SpecialOfferWindowController::Close);
    if (!_currentOffer) return;
    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    // Everything but a purchase is reported as a cancel, including an offer that ran out while the
    // window was open, since Close(false) leaves the flag unset.
    if (!_bought && offers) {
        TavrinGame::Trigger(EventSpecialOfferResult{.OfferNumber = offers->GetOfferIndex(*_currentOffer),
                                                    .GemsGained = _currentOffer->Diamonds,
                                                    .Rewards = _currentOffer->GetRewardsForAnalytics(),
                                                    .IsCancel = true,
                                                    .Source = _source});
    }
    SpecialOffersManager::RegisterShown(*_currentOffer);
    // With the pack dropped, a further call stops at the check above and cannot send the event
    // twice.
    _currentOffer = nullptr;
}

void ShopSpecialOfferDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("ActiveOfferSceneObject", _activeOffer).Required("InactiveOfferSceneObject", _inactiveOffer);
    f.Required("CooldownSceneObject", _cooldown).Required("SpecialOfferDisplay", _display);
    f.Required("CooldownTimerDisplay", _cooldownTimerDisplay);
}

// The section is as tall as what it shows, and the shop scrolls to a section before its views show.
void ShopSpecialOfferDisplay::Awake() {
    AViewBehaviour::Awake();
    ShowSection();
}

void ShopSpecialOfferDisplay::OnShow() {
    AViewBehaviour::OnShow();
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Add(this, &ShopSpecialOfferDisplay::OnOfferTimerStateChange);
    }
    if (const Ref<TimerController> cooldown = SpecialOffersManager::SpecialOfferCooldownTimerRef()) {
        cooldown->SignalOnTimerStateChange.Add(this, &ShopSpecialOfferDisplay::OnCooldownStateChange);
        // Signals sent while the section was hidden were missed, so the present state is handled
        // as if it had just arrived. This comes before Refresh because an expired cooldown may
        // start a new offer, which Refresh can then show.
        OnCooldownStateChange(cooldown->State());
    } else {
        // Without a cooldown timer this detaches the countdown and hides its object.
        OnCooldownStateChange(TimerState::Undefined);
    }
    Refresh();
    _display->ResultSignal.Add(this, &ShopSpecialOfferDisplay::Refresh);
}

void ShopSpecialOfferDisplay::OnHide() {
    if (const Ref<TimerController> timer = SpecialOffersManager::SpecialOfferTimerRef()) {
        timer->SignalOnTimerStateChange.Remove(this, &ShopSpecialOfferDisplay::OnOfferTimerStateChange);
    }
    if (const Ref<TimerController> cooldown = SpecialOffersManager::SpecialOfferCooldownTimerRef()) {
        cooldown->SignalOnTimerStateChange.Remove(this, &ShopSpecialOfferDisplay::OnCooldownStateChange);
    }
    if (_display) _display->ResultSignal.Remove(this, &ShopSpecialOfferDisplay::Refresh);
    AViewBehaviour::OnHide();
}

// The card needs all four: a manager, an active offer, a running offer timer and the main mode.
// Exactly one of the two objects is active afterwards.
bool ShopSpecialOfferDisplay::ShowSection() const {
    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    const bool shows =
        offers && offers->GetActiveOffer() && offers->IsOfferTimerRunning() && GameMode::IsMainModeCurrent();
    _activeOffer->SetActive(shows);
    _inactiveOffer->SetActive(!shows);
    return shows;
}

void ShopSpecialOfferDisplay::Refresh() {
    // The manager can be used without a check here, because ShowSection answers true only when it
    // exists and has an active offer.
    if (ShowSection())
        _display->SetOffer(SpecialOffersManager::Instance()->GetActiveOffer(), SpecialOfferSource::IAPShop);
}

void ShopSpecialOfferDisplay::OnCooldownStateChange(TimerState state) {
    const Ref<TimerController> cooldown = SpecialOffersManager::SpecialOfferCooldownTimerRef();
    const bool waits = state == TimerState::Running && cooldown;
    // A null controller detaches the countdown, so the display does not go on following a cooldown
    // that has ended.
    _cooldownTimerDisplay->SetTimerController(waits ? Ref<ITimerController>(cooldown) : nullptr);
    _cooldown->SetActive(waits);

    const Ref<SpecialOffersManager> offers = SpecialOffersManager::Instance();
    // The end of the cooldown is the moment for the next offer, but one that is already running is
    // not replaced.
    if (state == TimerState::Expired && offers && !offers->IsOfferTimerRunning()) offers->TryStartOffer();
}

void ShopSpecialOfferDisplay::OnOfferTimerStateChange(TimerState state) {
    switch (state) {
        case TimerState::Undefined:
        case TimerState::NotRunning: return;
        case TimerState::Running: Refresh(); return;
        case TimerState::Expired:
            // The card stays up while its purchase is pending; once that succeeds, ResultSignal
            // calls Refresh and the section is chosen again.
            if (!_display->IsPurchaseInProgress()) Refresh();
            return;
    }
    throw std::out_of_range(fmt::format("state: {}", static_cast<int>(state)));
}

}  // namespace game
