/*
 * Implements what the quest kinds listen to, when they may be given and where they send the
 * player. InitializeInternal hooks a kind to a signal, an event or a per-frame routine; the
 * handler filters what arrives and dispatches IncrementSignal; TerminateInternal unhooks it. Mode,
 * track, economy and live event are looked up afresh at each call instead of being kept. The kinds
 * hold settings rather than progress, except the turbo kind, which carries a fraction of a second
 * and a noted pause between calls.
 */
#include "game/progression/quests/quest_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_area.h"
#include "game/hud/screens/main_screen_controller.h"
#include "game/hud/windows/window_contexts.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/economy/economy.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/progression/quests/quest.h"
#include "services/adverts/ads.h"

namespace game {

// Concrete kinds only: AQuestPurchaseUpgrades leaves IsViable pure virtual and so has no entry.
REGISTER_TYPE(QuestBuyAnyUnitDefinition);
REGISTER_TYPE(QuestBuySpecificUnitDefinition);
REGISTER_TYPE(QuestCompleteQuests);
REGISTER_TYPE(QuestFillMergeSlotsDefinition);
REGISTER_TYPE(QuestFillTrackDefinition);
REGISTER_TYPE(QuestMergeUnitsDefinition);
REGISTER_TYPE(QuestMultiplyOfflineEarningsDefinition);
REGISTER_TYPE(QuestNitroDefinition);
REGISTER_TYPE(QuestPurchaseSpecificUpgradeDefinition);
REGISTER_TYPE(QuestPurchaseUpgrades);
REGISTER_TYPE(QuestReachNextXPLevelDefinition);
REGISTER_TYPE(QuestResetGameProgress);
REGISTER_TYPE(QuestShareNewUnitDefinition);
REGISTER_TYPE(QuestSpinLuckyWheelDefinition);
REGISTER_TYPE(QuestUseTurboDefinition);
REGISTER_TYPE(QuestVisitEventDefinition);
REGISTER_TYPE(QuestWatchVideosDefinition);

namespace {

// The run's highest unit level in the current mode; 0 without one.
int RunBestLevel() {
    const Ref<GameMode> mode = GameMode::Current();
    return mode ? mode->Economy()->CurrentLastUnitLevelDiscovered() : 0;
}

void OpenShop(ShopItemType tab) {
    TavrinGame::WindowExt()->ShowShop(ShopContext{.Index = 0, .GameMode = GameMode::Current(), .Tab = tab});
}

void OpenSpeedUp() {
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) area->OpenSpeedUpWindow();
}

}  // namespace

// ---- Units

void QuestBuyAnyUnitDefinition::Redirect() {
    OpenShop(ShopItemType::Units);
}

void QuestBuyAnyUnitDefinition::InitializeInternal() {
    const Ref<UnitStore> store = GameMode::Current() ? GameMode::Current()->UnitStore() : nullptr;
    // The lambda goes through the virtual OnUnitPurchased, so QuestBuySpecificUnitDefinition
    // reuses this hookup and overrides only the filter.
    if (store) store->OnUnitPurchased.Add(this, [this](int level, int, CurrencyAmount) { OnUnitPurchased(level); });
}

void QuestBuyAnyUnitDefinition::TerminateInternal() {
    // The store is found through the mode that is current now, so this must run while the mode
    // that was current in InitializeInternal still is; otherwise RemoveAll would act on a
    // different store. The same holds for the track and merge kinds below.
    const Ref<UnitStore> store = GameMode::Current() ? GameMode::Current()->UnitStore() : nullptr;
    if (store) store->OnUnitPurchased.RemoveAll(this);
}

void QuestBuyAnyUnitDefinition::OnUnitPurchased(int /*level*/) {
    IncrementSignal.Dispatch();
}

void QuestBuySpecificUnitDefinition::Describe(Fields& f) {
    QuestBuyAnyUnitDefinition::Describe(f);
    f("UnitLevel", UnitLevel)("UnlockAtUnitLevel", UnlockAtUnitLevel);
}

// The level that unlocks the kind is not the level it counts: by default it is given from a best
// level of 10, and then counts purchases of level 1.
bool QuestBuySpecificUnitDefinition::IsViable() const {
    return RunBestLevel() >= UnlockAtUnitLevel;
}

void QuestBuySpecificUnitDefinition::OnUnitPurchased(int level) {
    if (level == UnitLevel) IncrementSignal.Dispatch();
}

void QuestCompleteQuests::OnEventTriggered(const EventQuestCompleted& event) {
    // The completion of a quest of this very kind must not feed its own count. Kinds are shared
    // assets, so comparing addresses is enough to tell.
    if (event.Quest && event.Quest->Definition().get() != this) IncrementSignal.Dispatch();
}

// ---- The board and the track

namespace {

bool IsBoardFull() {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<SlotManager> slots = mode ? mode->SlotManager() : nullptr;
    // all_of is true for an empty range, so a board without cells has to be ruled out first or it
    // would pass for full.
    if (!slots || slots->Slots().empty()) return false;
    return std::ranges::all_of(slots->Slots(), [](const Ref<SlotController>& slot) { return slot->IsOccupied(); });
}

}  // namespace

bool QuestFillMergeSlotsDefinition::IsViable() const {
    // On a board that is already full, the next change that leaves it full would count at once.
    // Without a mode IsBoardFull is false, so the kind then counts as viable.
    return !IsBoardFull();
}

void QuestFillMergeSlotsDefinition::InitializeInternal() {
    // The signal is static and shared by all slots, so no slot manager has to exist yet and cells
    // made later are heard too.
    SlotController::SignalOnContentChanged.Add(this, &QuestFillMergeSlotsDefinition::OnContentChanged);
}

void QuestFillMergeSlotsDefinition::TerminateInternal() {
    SlotController::SignalOnContentChanged.Remove(this, &QuestFillMergeSlotsDefinition::OnContentChanged);
}

void QuestFillMergeSlotsDefinition::OnContentChanged(SlotController& /*slot*/) {
    if (IsBoardFull()) IncrementSignal.Dispatch();
}

bool QuestFillTrackDefinition::IsValid() const {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    // The track must be an AEarningArea; with any other ABaseEarningArea, or none, the kind is
    // invalid.
    return area && area.As<AEarningArea>();
}

void QuestFillTrackDefinition::InitializeInternal() {
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) {
        area->OnEarningsPerSecondChanged.Add(this, &QuestFillTrackDefinition::OnEarningsChanged);
    }
}

void QuestFillTrackDefinition::TerminateInternal() {
    if (const Ref<ABaseEarningArea> area = ABaseEarningArea::Current()) {
        area->OnEarningsPerSecondChanged.Remove(this, &QuestFillTrackDefinition::OnEarningsChanged);
    }
}

void QuestFillTrackDefinition::OnEarningsChanged() {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    if (area && area->GetNumberOfUnitsOnRoad() >= GameMode::Current()->Economy()->RoadSlots()) {
        IncrementSignal.Dispatch();
    }
}

bool QuestMergeUnitsDefinition::IsViable() const {
    const Ref<GameMode> mode = GameMode::Current();
    // At the maximum level the kind is no longer given, but a quest already running goes on
    // counting merges, as the handler does not check the level.
    return mode && RunBestLevel() < mode->Economy()->GetMaxUnitLevel();
}

void QuestMergeUnitsDefinition::InitializeInternal() {
    const Ref<GameMode> mode = GameMode::Current();
    if (const auto merges = mode ? mode->SlotInteractionManager() : nullptr) {
        merges->SignalOnMergeUnits.Add(this, [this] { IncrementSignal.Dispatch(); });
    }
}

void QuestMergeUnitsDefinition::TerminateInternal() {
    const Ref<GameMode> mode = GameMode::Current();
    // The listener is a lambda, which has no member pointer to pass to Remove, so it is taken off
    // by its owner.
    if (const auto merges = mode ? mode->SlotInteractionManager() : nullptr) merges->SignalOnMergeUnits.RemoveAll(this);
}

// ---- Boosts

void QuestMultiplyOfflineEarningsDefinition::OnEventTriggered(const EventOfflineEarningsClaimed& event) {
    if (event.AdWatched) IncrementSignal.Dispatch();
}

bool QuestNitroDefinition::IsViable() const {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    // Without a track or a speed-up there is no remaining time to compare, and the kind may be
    // given.
    if (!area || !area->DoubleSpeed) return true;
    return area->DoubleSpeed->GetRemainingTimeInSeconds() < area->DoubleSpeed->GetNitroThreshold();
}

void QuestNitroDefinition::Redirect() {
    OpenSpeedUp();
}

void QuestUseTurboDefinition::Redirect() {
    OpenSpeedUp();
}

void QuestUseTurboDefinition::AddRunningSeconds(float seconds) {
    // Fractions carry over between calls: 0.6 and then another 0.6 make 1.2, which dispatches once
    // and leaves 0.2.
    _buffer += seconds;
    // The whole seconds are taken off at once. Counted off one by one, a float past 2^24 would never go down (taking 1
    // away leaves it as it was), and a long time in the background would hold the frame for millions of rounds: a
    // quest that is done stops listening, and no quest needs a million seconds.
    constexpr double MostCountedAtOnce = 1'000'000;
    const double whole = std::floor(static_cast<double>(_buffer));
    // Written as a negation so that NaN, which fails every comparison, also returns here.
    if (!(whole >= 1)) return;
    // The buffer is settled before the first dispatch, so a listener that calls back in finds only
    // the fraction. Infinity less infinity would be NaN, hence the reset to 0; the loop below then
    // runs up to its cap.
    _buffer = std::isfinite(_buffer) ? static_cast<float>(_buffer - whole) : 0.0f;
    // Listeners are checked before each dispatch. If 300 seconds arrive and the last listener
    // leaves after 120, the other 180 are dropped, not put back into the buffer.
    for (double counted = 0; counted < std::min(whole, MostCountedAtOnce) && IncrementSignal.HasListeners();
         ++counted) {
        IncrementSignal.Dispatch();
    }
}

void QuestUseTurboDefinition::NotePause(DateTime now, double remainingSeconds) {
    _pauseTime = now;
    // A negative remainder would win the min in CountPause and take seconds off the buffer.
    _pauseRemainingSeconds = std::max(0.0, remainingSeconds);
}

void QuestUseTurboDefinition::CountPause(DateTime now) {
    // Gaining focus without a noted pause counts nothing. With 40 seconds left at the pause, 100
    // seconds away count as 40, and 15 seconds away count as 15.
    if (!_pauseTime) return;
    // A clock that was set back gives a negative span, which counts as no time away.
    const double away = std::max(0.0, (now - *_pauseTime).TotalSeconds());
    // Cleared before counting, so a second gain of focus cannot count the same pause again.
    _pauseTime.reset();
    AddRunningSeconds(static_cast<float>(std::min(_pauseRemainingSeconds, away)));
}

namespace {

// Doubles as the test for a running speed-up: a missing track, a missing timer and a timer in any
// state but Running all give 0.
double RemainingSpeedUp() {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    if (!area || !area->DoubleSpeed || area->DoubleSpeed->State() != TimerState::Running) return 0;
    return area->DoubleSpeed->GetRemainingTimeInSeconds();
}

// Both ends of a pause are read here, so that they come from the timer manager's clock whenever
// there is one.
DateTime TimerNow() {
    const Ref<ITimerManager> timers = TimerManager::Active();
    return timers ? timers->GetCurrentDateTime() : Time::UtcNow();
}

}  // namespace

// Only what runs from now on counts: a buffer or a pause left over from an earlier quest of this kind would let a new
// quest complete at once.
void QuestUseTurboDefinition::InitializeInternal() {
    _buffer = 0;
    _pauseTime.reset();
    TavrinGame::Instance()->SignalOnAppFocus.Add(this, &QuestUseTurboDefinition::OnFocus);
    // A second routine beside one still running would add every frame's time twice.
    if (!_counting.IsRunning()) _counting = TavrinGame::Instance()->StartRoutine(Count());
}

void QuestUseTurboDefinition::TerminateInternal() {
    // The game instance may already be gone here, whereas InitializeInternal takes it for granted.
    if (const Ref<TavrinGame> game = TavrinGame::Instance()) {
        game->SignalOnAppFocus.Remove(this, &QuestUseTurboDefinition::OnFocus);
        _counting.Stop();
    }
}

void QuestUseTurboDefinition::OnFocus(bool focused) {
    if (focused) {
        CountPause(TimerNow());
    } else {
        NotePause(TimerNow(), RemainingSpeedUp());
    }
}

Routine QuestUseTurboDefinition::Count() {
    while (true) {
        // Waiting comes first, so the frame in which the kind is switched on adds nothing. The
        // loop has no end of its own; TerminateInternal stops it through the handle.
        co_await NextFrame();
        if (RemainingSpeedUp() > 0) AddRunningSeconds(Time::Delta());
    }
}

// ---- Upgrades

void AQuestPurchaseUpgrades::Describe(Fields& f) {
    AEventBasedQuestDefinition::Describe(f);
    f("MaxExpectedTimeUntilAffordable", MaxExpectedTimeUntilAffordable);
}

void AQuestPurchaseUpgrades::Redirect() {
    OpenShop(ShopItemType::Upgrades);
}

bool AQuestPurchaseUpgrades::IsExpectedToBeAffordableSoon(UpgradeType type) const {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return false;
    const auto economy = mode->Economy();
    const int level = economy->GetUpgradeLevelByType(type);
    // No next level to buy means not soon: the type is at its maximum, level + 1 has no
    // definition, or its price names no currency.
    if (level >= economy->GetUpgradeMaxLevelByType(type)) return false;
    if (!economy->GetUpgradeDefinition(level + 1, type)) return false;
    const CurrencyAmount price = economy->GetUpgradePrice(type, level + 1);
    if (price.ID == CurrencyID::Undefined) return false;

    const Ref<Currency> wallet = Currency::Instance();
    // What is missing of the price currency is converted into the primary currency, and the
    // primary balance is then taken off. A price of 50 with 20 in hand, a rate of 10 and a primary
    // balance of 100 leave (50 - 20) * 10 - 100 = 200. At 1 per second that takes 200 seconds,
    // within the default 300; at 0.5 it takes 400 and fails.
    const double shortfall =
        std::max((price.Value - wallet->GetCurrency(price.ID)) * economy->CurrentScrapConversionRate() -
                     wallet->GetCurrency(mode->PrimaryCurrency()),
                 0.0);
    if (shortfall <= 0) return true;
    // A run without a discovered unit has best level 0, so level 1 stands in for it. The estimate
    // uses the earnings of a single unit, not of the whole track.
    const double perSecond = economy->GetUnitEarnings(std::max(1, RunBestLevel()));
    // Testing perSecond first keeps a zero out of the division.
    return perSecond > 0 && MaxExpectedTimeUntilAffordable >= shortfall / perSecond;
}

void QuestPurchaseSpecificUpgradeDefinition::Describe(Fields& f) {
    AQuestPurchaseUpgrades::Describe(f);
    f("UpgradeType", UpgradeType);
}

void QuestPurchaseSpecificUpgradeDefinition::OnEventTriggered(const EventShopUpgradePurchased& event) {
    if (event.UpgradeType == UpgradeType) IncrementSignal.Dispatch();
}

bool QuestPurchaseUpgrades::IsViable() const {
    constexpr std::array types{UpgradeType::Track, UpgradeType::Discount, UpgradeType::Nitro};
    const auto soon =
        std::ranges::count_if(types, [this](UpgradeType type) { return IsExpectedToBeAffordableSoon(type); });
    // RequiredCount also sets how many types must qualify: the default 3 needs all three, and a
    // higher number means that the kind is never given. Each type is judged alone against the
    // whole wallet.
    return soon >= RequiredCount;
}

// ---- Levels and prestige

void QuestReachNextXPLevelDefinition::Describe(Fields& f) {
    AEventBasedQuestDefinition::Describe(f);
    f("ApproxMaxMergeCountNeeded", ApproxMaxMergeCountNeeded);
}

// A unit level that gives no experience for a merge would never bring the level nearer.
bool QuestReachNextXPLevelDefinition::IsViable() const {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return false;
    const auto economy = mode->Economy();
    // The merge is valued at the unit level that the present balance could buy at once, not at the
    // run's best level.
    const int level = economy->GetInstantBuyUnitLevel(Currency::Instance()->GetCurrency(mode->PrimaryCurrency()));
    const int mergeXP = economy->GetUnitMergeXP(level);
    if (mergeXP <= 0) return false;
    const int missing = economy->GetPlayerNextLevelXPRequirement() - economy->PlayerLevelXP();
    // Integer division rounds down, so the limit is approximate: at 10 per merge and a limit of
    // 25, 259 missing points give 25 and pass, while 260 give 26 and fail. The check for mergeXP
    // above also keeps the divisor from being 0.
    return missing / mergeXP <= ApproxMaxMergeCountNeeded;
}

void QuestResetGameProgress::Describe(Fields& f) {
    AEventBasedQuestDefinition::Describe(f);
    f("_minimalViableCurrentDiscoveryLevel", _minimalViableCurrentDiscoveryLevel);
}

bool QuestResetGameProgress::IsViable() const {
    const Ref<PrestigeSystemManager> prestige = AGame::Service<PrestigeSystemManager>();
    // With the default minimum of 0, a run that has discovered nothing yet still passes the level
    // test, and readiness to prestige decides.
    return prestige && prestige->IsReadyToPrestige() && RunBestLevel() >= _minimalViableCurrentDiscoveryLevel;
}

void QuestResetGameProgress::Redirect() {
    const auto windows = TavrinGame::WindowMgr();
    // Closing comes first; afterwards it would take the prestige window down as well.
    windows->CloseAllWindows();
    windows->OpenWindowOnRoot(WindowID::Prestige);
}

// ---- The lucky wheel

bool QuestSpinLuckyWheelDefinition::IsViable() const {
    const Ref<GameMode> mode = GameMode::Current();
    // Reads the lifetime level, where the other level checks here read the run's best, so a run
    // that has just begun does not rule the kind out.
    return mode && mode->Economy()->LifetimeLastUnitLevelDiscovered() >= LuckyWheel::UnlockUnitLevel();
}

void QuestSpinLuckyWheelDefinition::Redirect() {
    LuckyWheel::OpenOnTop();
}

void QuestSpinLuckyWheelDefinition::InitializeInternal() {
    // Does by hand what AEventBasedQuestDefinition does, for an event that the header only
    // forward-declares.
    TavrinGame::EventAggregator()->Register<EventLuckyWheelSpinFinished>(
        this, &QuestSpinLuckyWheelDefinition::OnSpinFinished);
}

void QuestSpinLuckyWheelDefinition::TerminateInternal() {
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventLuckyWheelSpinFinished>(this, &QuestSpinLuckyWheelDefinition::OnSpinFinished);
    }
}

void QuestSpinLuckyWheelDefinition::OnSpinFinished(const EventLuckyWheelSpinFinished& /*event*/) {
    IncrementSignal.Dispatch();
}

// ---- Live events

void QuestVisitEventDefinition::Describe(Fields& f) {
    AQuestDefinition::Describe(f);
    f.Required("Event", Event)("MinEventSecondsRemaining", MinEventSecondsRemaining);
}

bool QuestVisitEventDefinition::IsEventRunning() const {
    const Ref<EventManager> events = EventManager::Instance();
    const auto current = events ? events->CurrentEvent() : nullptr;
    return current && current->GameModeDefinition == Event;
}

bool QuestVisitEventDefinition::IsViable() const {
    // IsEventRunning must come first: it is true only when the event manager exists, which the
    // second half relies on. Exactly MinEventSecondsRemaining left is still enough.
    return IsEventRunning() && EventManager::Instance()->GetSecondsRemaining() >= MinEventSecondsRemaining;
}

void QuestVisitEventDefinition::Redirect() {
    // The event can end between the offer of the button and its use, so it is checked again.
    if (!IsEventRunning()) return;
    // Captures a copy of the event instead of this, because the call may come later, when the
    // window has closed.
    const auto change = [event = Event] {
        const Ref<GameMode> mode = GameMode::Current();
        // When the mode's host is not the main screen, nothing happens.
        if (const auto screen = mode ? mode->Host().As<MainScreenController>() : nullptr) screen->ChangeMode(event);
    };
    const auto windows = TavrinGame::WindowMgr();
    if (const auto quests = windows->GetOpenedWindow(WindowID::Quests)) {
        // The mode changes only once the quest window has closed. The callback is added before
        // CloseWindow, so a close that finishes within the call is not missed, and its owner is
        // the engine, so it does not depend on this kind's own listeners.
        quests->OnClosed.AddOnce(&Engine::Current(), [change] { change(); });
        windows->CloseWindow(quests);
    } else {
        change();
    }
}

void QuestVisitEventDefinition::InitializeInternal() {
    GameMode::OnGameModeStartChanging.Add(this, &QuestVisitEventDefinition::OnModeChanging);
}

void QuestVisitEventDefinition::TerminateInternal() {
    GameMode::OnGameModeStartChanging.Remove(this, &QuestVisitEventDefinition::OnModeChanging);
}

void QuestVisitEventDefinition::OnModeChanging(const std::shared_ptr<GameModeDefinition>& target) {
    // Counts when the change begins, whatever caused it, so a visit made without Redirect counts
    // too.
    if (target == Event) IncrementSignal.Dispatch();
}

// ---- Adverts

void QuestWatchVideosDefinition::InitializeInternal() {
    // Without an advert service no listener is added, and the kind counts nothing.
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoResultSignal.Add(this, &QuestWatchVideosDefinition::OnVideoResult);
    }
}

void QuestWatchVideosDefinition::TerminateInternal() {
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoResultSignal.Remove(this, &QuestWatchVideosDefinition::OnVideoResult);
    }
}

void QuestWatchVideosDefinition::OnVideoResult(const std::string& /*location*/, bool finished) {
    if (finished) IncrementSignal.Dispatch();
}

}  // namespace game
