/*
 * Runs the timed offers: picks a pack by weight, times it, pops it up on the main screen and sees
 * its purchase through. The offer timer carries the pack's id as its parameter, and the active
 * index is found again from that id whenever the timer starts or the list is replaced. A focus of
 * the main screen starts an offer or shows the running one. Buying pauses the timer; a failed
 * purchase resumes it, and a successful one grants the content and starts the cooldown. The app
 * data holds the counts of purchases and expiries that steer the next pick.
 */
#include "game/progression/offers/special_offers_manager.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/core/math/math_helper.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/screens/main_screen_controller.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {
namespace {

constexpr int FocusPriority = 50;
constexpr double SecondsPerHour = 3600;
// Closing the offer gives the main screen its focus back; whatever the remote delay says, that must not open it again.
constexpr double LeastMinutesBetweenPopUps = 1;

}  // namespace

REGISTER_TYPE(SpecialOffersManager);

void SpecialOffersManager::Describe(Fields& f) {
    Singleton::Describe(f);
    f.Required("SpecialOfferTimer", _offerTimer).Required("SpecialOfferCooldownTimer", _cooldownTimer);
    f.Required("Store", _store)("Config", _editorConfig);
}

void SpecialOffersManager::Check() const {
    // Looks at the editor's list only. A pack of a remote list that the store does not know is
    // never drawn, because IsConditionsMet() turns it down and its weight stays 0.
    for (const SpecialOfferRewardPack& pack : _editorConfig.SpecialOffers) {
        Require(_store->FindProduct(pack.ID), "a pack is not in the store's catalogue");
        Require(pack.PercentDiscount >= 0 && pack.PercentDiscount < 100, "a discount must lie from 0 to 99");
    }
}

Ref<TimerController> SpecialOffersManager::SpecialOfferTimerRef() {
    const Ref<SpecialOffersManager> manager = Instance();
    // Null once the manager is gone, which callers have to allow for when they unsubscribe.
    return manager ? manager->_offerTimer : nullptr;
}

Ref<TimerController> SpecialOffersManager::SpecialOfferCooldownTimerRef() {
    const Ref<SpecialOffersManager> manager = Instance();
    return manager ? manager->_cooldownTimer : nullptr;
}

void SpecialOffersManager::Initialize() {
    // The editor's list serves until a remote one arrives, and stays if the key has no value.
    _config = std::make_shared<SpecialOffersConfig>(_editorConfig);
    RemoteConfigFetcher::GetValue("special_offers", {this, [this](const RemoteConfigValue& value) {
                                                         if (value.HasValue())
                                                             SetConfig(value.As<SpecialOffersConfig>());
                                                     }});
}

void SpecialOffersManager::SetConfig(SpecialOffersConfig config) {
    _config = std::make_shared<SpecialOffersConfig>(std::move(config));
    // The running offer's pack is named by its timer: find it in the new list.
    if (IsOfferTimerRunning()) ActivateSpecialOffer();
}

void SpecialOffersManager::OnEnable() {
    if (_offerTimer) {
        _offerTimer->SignalOnTimerStateChange.Add(this, &SpecialOffersManager::OnTimerStateChange);
        // The timer may have started or expired before this subscription, so its present state is
        // handled like a change.
        OnTimerStateChange(_offerTimer->State());
    }
    MainScreenController::OnFocusReceived.AddListener({this, &SpecialOffersManager::OnMainScreenFocus}, FocusPriority);
}

void SpecialOffersManager::OnDisable() {
    if (_offerTimer) _offerTimer->SignalOnTimerStateChange.Remove(this, &SpecialOffersManager::OnTimerStateChange);
    MainScreenController::OnFocusReceived.RemoveListener({this, &SpecialOffersManager::OnMainScreenFocus});
}

void SpecialOffersManager::Start() {
    _store->OnPurchaseEnded.Add(this, &SpecialOffersManager::OnPurchaseEnded);
}

bool SpecialOffersManager::IsOfferTimerRunning() const {
    return _offerTimer && _offerTimer->State() == TimerState::Running;
}

std::span<const SpecialOfferRewardPack> SpecialOffersManager::SpecialOffers() const {
    return _config->SpecialOffers;
}

OfferPack SpecialOffersManager::PackAt(int index) const {
    if (index < 0 || index >= std::ssize(_config->SpecialOffers)) return nullptr;
    // The pack keeps the list that it belongs to alive, so that a window may hold it while the list is replaced.
    return {_config, &_config->SpecialOffers[static_cast<std::size_t>(index)]};
}

OfferPack SpecialOffersManager::GetActiveOffer() const {
    return PackAt(_activeOfferIndex);
}

OfferPack SpecialOffersManager::TryGetOfferByID(std::string_view id) const {
    const auto& packs = _config->SpecialOffers;
    const auto found = std::ranges::find(packs, id, &SpecialOfferRewardPack::ID);
    return found == packs.end() ? nullptr : PackAt(static_cast<int>(found - packs.begin()));
}

int SpecialOffersManager::GetOfferIndex(const SpecialOfferRewardPack& pack) const {
    const auto& packs = _config->SpecialOffers;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // Compared by address and not by id: a pack held from a list that has since been replaced
        // gives -1, even if the new list has the same id.
        if (&packs[i] == &pack) return static_cast<int>(i);
    }
    return -1;
}

void SpecialOffersManager::OnTimerStateChange(TimerState newState) {
    switch (newState) {
        case TimerState::Undefined:
        case TimerState::NotRunning: return;
        case TimerState::Running:
            if (_cooldownTimer && _cooldownTimer->State() == TimerState::Running) _cooldownTimer->ExpireTimer();
            ActivateSpecialOffer();
            return;
        case TimerState::Expired: {
            // PauseTimer() stores the remaining time before it expires the timer, so a positive
            // value marks a pause: nothing is counted, the active index stays and no cooldown
            // starts.
            if (_pausedTimerRemainingSeconds > 0) return;
            const std::string packId = _offerTimer->TimerParam();
            if (!packId.empty()) {
                // Taken now and captured by value, since the timer may already carry another offer
                // by the time the app data is loaded.
                const std::string offerEnd = CurrentOfferEnd();
                GlobalData::DoWhenLoaded({this, [this, offerEnd, packId] { CountOfferEnd(offerEnd, packId); }});
            }
            _activeOfferIndex = -1;
            StartCooldown();
            return;
        }
    }
    throw std::out_of_range(fmt::format("newState: {}", static_cast<int>(newState)));
}

// An expired timer stays in the store, and is reported again at every start: it is counted the first time only, and
// not at all once the offer has been bought.
void SpecialOffersManager::CountOfferEnd(const std::string& offerEnd, const std::string& packId) {
    AppDataSO& appData = *GlobalData::AppData();
    if (appData.SpecialOfferEndCounted() == offerEnd) return;
    appData.SetSpecialOfferEndCounted(offerEnd);
    appData.RegisterSpecialOfferExpired(packId);
}

std::string SpecialOffersManager::CurrentOfferEnd() const {
    const Ref<ITimerManager> timers = TimerManager::Active();
    const TimerInfo timer = timers ? timers->GetTimerInfo(_offerTimer->TimerID()) : nullptr;
    // The expiry tick tells two runs of one pack apart: pack a ending at tick 5000 gives a@5000,
    // and a later run ends at another tick.
    return timer ? fmt::format("{}@{}", timer->Param, timer->ExpireTicks) : std::string();
}

void SpecialOffersManager::ActivateSpecialOffer() {
    const std::string id = _offerTimer->TimerParam();
    const OfferPack pack = TryGetOfferByID(id);
    _activeOfferIndex = pack ? GetOfferIndex(*pack) : -1;
    // An offer whose pack is not in the list cannot be shown or bought, so its time ends here.
    if (!pack) _offerTimer->ExpireTimer();
}

bool SpecialOffersManager::TryStartOffer() {
    const DateTime next = GetNextSpecialOfferTime();
    if (IsOfferTimerRunning()) return false;
    if (!GameMode::IsMainModeCurrent() || next > Time::LocalNow()) return false;
    // Asked last, because choosing also registers the pack as shown, which puts off the next
    // offer. A refusal above must leave that record alone.
    const OfferPack pack = ChooseNewActiveOffer();
    if (!pack) return false;

    _offerTimer->StartTimer(pack->HourDuration * SecondsPerHour, pack->ID);
    // With the shop open the offer starts without its window, and the result is still true.
    if (!TavrinGame::WindowMgr()->IsWindowOpened(WindowID::IAPShop)) {
        OpenSpecialOfferWindow(SpecialOfferSource::PopUp, pack);
    }
    return true;
}

bool SpecialOffersManager::OnMainScreenFocus() {
    if (!IsOfferTimerRunning()) return TryStartOffer();

    const OfferPack pack = GetActiveOffer();
    if (!pack) return false;
    const DateTime now = Time::LocalNow();
    // The test against the start of the span lets the pop-up through if the clock has been set
    // back since.
    if (_lastOpened && now >= *_lastOpened && now < _lastOpened->AddMinutes(LeastMinutesBetweenPopUps)) return false;
    const auto lastShown = GlobalData::AppData()->TryGetSpecialOfferLastShownTime(pack->ID);
    // With the default 6 hours, a pack last shown at 10:00 does not pop up again before 16:00, so
    // one that lasts the default hour pops up only at its start.
    if (lastShown && now < lastShown->AddHours(SharedParameters().MinShowDelayHours)) return false;
    OpenSpecialOfferWindow(SpecialOfferSource::PopUp, pack);
    return true;
}

void SpecialOffersManager::ShowActiveOffer() {
    OpenSpecialOfferWindow(SpecialOfferSource::PopUp, GetActiveOffer());
}

void SpecialOffersManager::OpenSpecialOfferWindow(SpecialOfferSource source, const OfferPack& pack) {
    // Noted for every source, so that closing a window opened by a tap does not bring up the
    // pop-up either.
    if (const Ref<SpecialOffersManager> manager = Instance()) manager->_lastOpened = Time::LocalNow();
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::SpecialOffer, SpecialOfferContext{source, pack});
}

OfferPack SpecialOffersManager::ChooseNewActiveOffer() {
    const std::vector<float> weights = GetOfferWeights();
    // True for an empty list as well, so the draw below has at least one weight other than 0.
    if (std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return nullptr;
    _activeOfferIndex = MathHelper::RandomWeighted(weights);
    const OfferPack pack = GetActiveOffer();
    RegisterShown(*pack);
    return pack;
}

float SpecialOffersManager::GetOfferSuccessRate(const SpecialOfferRewardPack& pack) const {
    const AppDataSO& appData = *GlobalData::AppData();
    const int bought = appData.GetNumTimesSpecialOfferBought(pack.ID);
    const int expired = appData.GetNumTimesSpecialOfferExpired(pack.ID);
    // Two purchases and one expiry give 2 / 3. A pack that has never expired rates 1, even if it
    // was never bought, so a new rung starts with the best rate.
    return expired == 0 ? 1.f : static_cast<float>(bought) / static_cast<float>(bought + expired);
}

int SpecialOffersManager::GetHighestShownOfferIndex() const {
    const auto& packs = _config->SpecialOffers;
    for (int i = static_cast<int>(packs.size()) - 1; i >= 0; --i) {
        if (GlobalData::AppData()->TryGetSpecialOfferLastShownTime(packs[static_cast<std::size_t>(i)].ID)) return i;
    }
    return -1;
}

int SpecialOffersManager::GetHighestBoughtOfferIndex() const {
    const auto& packs = _config->SpecialOffers;
    for (int i = static_cast<int>(packs.size()) - 1; i >= 0; --i) {
        if (GlobalData::AppData()->TryGetSpecialOfferLastBoughtTime(packs[static_cast<std::size_t>(i)].ID)) return i;
    }
    return -1;
}

// Goes from the top rung down. A rung with a rate above 0 raises the bar, and a lower one then
// needs a better rate to take part. Take three packs whose conditions are met, all shown, the
// second the highest bought. The third, expired once and never bought, gets 1 / 3 and leaves the
// bar. The second, bought once and expired once, gets 2 * 0.5 = 1 and sets the bar to 0.5. The
// first, bought and never expired, rates 1 and gets 1 * 1 = 1.
std::vector<float> SpecialOffersManager::GetOfferWeights() const {
    const auto& packs = _config->SpecialOffers;
    std::vector<float> weights(packs.size(), 0.f);
    const int highestShown = GetHighestShownOfferIndex();
    const int highestBought = GetHighestBoughtOfferIndex();
    // Below every rate, so that a rate of 0 can still pass until a rung with a better one sets the
    // bar.
    float bar = -1;
    for (int i = static_cast<int>(packs.size()) - 1; i >= 0; --i) {
        const SpecialOfferRewardPack& pack = packs[static_cast<std::size_t>(i)];
        const float rate = GetOfferSuccessRate(pack);
        // At most one rung above the highest shown and the highest bought can be offered. For a
        // new player both are -1, which leaves rung 0 alone.
        if (!pack.IsConditionsMet() || i > highestShown + 1 || rate <= bar || i > highestBought + 1) continue;
        float& weight = weights[static_cast<std::size_t>(i)];
        if (rate == 0) {
            // A rate of 0 means at least one expiry, so this is 1 / 3 at most and shrinks with
            // each further one, but never reaches 0.
            weight = 1.f / static_cast<float>(GlobalData::AppData()->GetNumTimesSpecialOfferExpired(pack.ID) + 2);
        } else {
            weight = static_cast<float>(i + 1) * rate;
            bar = rate;
        }
    }
    return weights;
}

DateTime SpecialOffersManager::GetNextSpecialOfferTime() const {
    const auto last = GlobalData::AppData()->LastShownSpecialOfferTime();
    // With no offer shown yet the next one is due at once. The default 0.08 hours are 288 seconds.
    return last ? last->AddHours(SharedParameters().MinDelayHours) : DateTime::Min();
}

void SpecialOffersManager::StartCooldown() {
    // The timer can report an expiry before the app data is loaded, and the next offer's time is
    // read from that data. TryStartOffer() works the time out for itself and does not depend on
    // this timer.
    if (!GlobalData::IsLoaded()) return;
    _cooldownTimer->StartTimer((GetNextSpecialOfferTime() - Time::LocalNow()).TotalSeconds());
}

void SpecialOffersManager::RegisterShown(const SpecialOfferRewardPack& pack) {
    GlobalData::AppData()->RegisterSpecialOfferShown(pack.ID);
}

void SpecialOffersManager::PauseTimer() {
    if (!IsOfferTimerRunning()) {
        // A remainder of 0 makes ResumeTimer() start nothing, so buying a pack whose offer is not
        // running does not set one going.
        _pausedTimerRemainingSeconds = 0;
        return;
    }
    _pausedTimerRemainingSeconds = _offerTimer->GetRemainingTimeInSeconds();
    _pausedTimerParam = _offerTimer->TimerParam();
    _offerTimer->ExpireTimer();
}

// Whether or not the pause's expiry has reached the timer yet, starting it again replaces it.
void SpecialOffersManager::ResumeTimer() {
    if (_pausedTimerRemainingSeconds > 0 && !_pausedTimerParam.empty()) {
        _offerTimer->StartTimer(_pausedTimerRemainingSeconds, _pausedTimerParam);
    }
    // A remainder left here would make the next real expiry look like a pause.
    ClearPauseData();
}

void SpecialOffersManager::ClearPauseData() {
    _pausedTimerParam.clear();
    _pausedTimerRemainingSeconds = 0;
}

bool SpecialOffersManager::BuyOffer(const OfferPack& pack, SpecialOfferSource source) {
    if (!pack || !_store->FindProduct(pack->ID)) return false;
    // Stops the offer from running out while the player pays. The id and the source are noted
    // before the store is called, because OnPurchaseEnded() reads them.
    PauseTimer();
    _purchasedId = pack->ID;
    _purchaseSource = source;
    // True means only that the purchase has begun; OnPurchaseEnded() deals with its outcome.
    if (_store->Purchase(pack->ID)) return true;
    _purchasedId.clear();
    ResumeTimer();
    return false;
}

void SpecialOffersManager::OnPurchaseEnded(const std::string& productId, StoreResult result) {
    const OfferPack pack = TryGetOfferByID(productId);
    if (!pack) return;
    // Reading the id also clears it, so a second report for the product is not taken for the
    // purchase begun in BuyOffer(). A purchase that did not begin there is still granted, with an
    // undefined source, but its failure resumes nothing.
    const bool wasTaken = productId == std::exchange(_purchasedId, std::string());
    if (result != StoreResult::Purchased) {
        if (wasTaken) ResumeTimer();
        return;
    }
    pack->GrantContent();
    OnOfferPurchased(*pack, wasTaken ? _purchaseSource : SpecialOfferSource::Undefined);
}

void SpecialOffersManager::OnOfferPurchased(const SpecialOfferRewardPack& pack, SpecialOfferSource source) {
    ClearPauseData();
    AppDataSO& appData = *GlobalData::AppData();
    // The offer's timer is left expired by the pause: its end must never be counted as an expiry.
    appData.SetSpecialOfferEndCounted(CurrentOfferEnd());
    // Comes before StartCooldown(), which counts from the last time an offer was shown: the delay
    // then runs from the purchase and not from the offer's start.
    appData.RegisterSpecialOfferShown(pack.ID);
    StartCooldown();
    appData.RegisterSpecialOfferBought(pack.ID);
    appData.SetDirty(DirtyFlag::Immediate);
    TavrinGame::Trigger(EventSpecialOfferResult{.OfferNumber = GetOfferIndex(pack),
                                                .GemsGained = pack.Diamonds,
                                                .Rewards = pack.GetRewardsForAnalytics(),
                                                .IsCancel = false,
                                                .Source = source});
}

}  // namespace game
