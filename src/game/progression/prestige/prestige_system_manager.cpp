/*
 * Prices the units on the main mode's board in town tools and, on a prestige, pays that sum,
 * raises the rank and takes the run back to its start. HandlePrestigeProgressReset drives it:
 * GrantReward reads the board, ResetRun then empties it, and the events, quests and town screen
 * follow. The rank feeds back into GetRequiredPrestigeLevel, so each prestige asks for one unit
 * level more than the last. The unlock time kept in the app data links the two halves:
 * NoteUnlockTime stamps it once for each rank, and GrantReward clears it.
 */
#include "game/progression/prestige/prestige_system_manager.h"

#include <map>

#include "framework/core/math/math_helper.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/unit_box_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/engagement/engagement_time_tracker.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/screen_ids.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/quests/quests_manager.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"

namespace game {

REGISTER_TYPE(PrestigeSystemManager);

namespace {

constexpr double CoinsAfterReset = 300;
constexpr int RateLeadingDigits = 2;

// A box counts as the unit that it holds.
std::optional<int> UnitLevelOf(const ASlotItemSO* item) {
    if (const auto* unit = dynamic_cast<const UnitSO*>(item)) return unit->Level;
    if (const auto* box = dynamic_cast<const UnitBoxSO*>(item)) return box->UnitLevel;
    // Other contents have no level and so add nothing to the reward. A null item ends here too,
    // since both casts give null for it.
    return std::nullopt;
}

void GoToTown() {
    if (const Ref<WindowManager> windows = TavrinGame::WindowMgr()) windows->CloseAllWindows();
    const Ref<ScreenManager> screens = TavrinGame::ScreenMgr();
    if (screens && screens->CurrentScreenID() != ScreenIDs::TOWN_SCREEN) screens->ChangeScreen(ScreenIDs::TOWN_SCREEN);
}

}  // namespace

bool PrestigeSystemManager::IsAllowedInCurrentGameMode() {
    return GameMode::IsMainModeCurrent();
}

void PrestigeSystemManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f("Settings", _settings);
}

void PrestigeSystemManager::Start() {
    RemoteConfigFetcher::Override("townversion_prestige_system_settings", this, _settings);
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this, &PrestigeSystemManager::NoteUnlockTime);
}

void PrestigeSystemManager::NoteUnlockTime() {
    // Only the first discovery that makes the player ready is stamped; later ones find a time and
    // leave it. Readiness is tested first because it also makes sure that the global data is
    // loaded before the app data is read.
    if (!IsReadyToPrestige() || GlobalData::AppData()->LastPrestigeUnlockTime()) return;
    GlobalData::AppData()->SetLastPrestigeUnlockTime(Engagement::Time());
}

int PrestigeSystemManager::GetRequiredPrestigeLevel() const {
    const double rank = GlobalData::IsLoaded() ? GlobalData::AppData()->PrestigeRank() : 0;
    return SaturatingCast(_settings->BaseRequiredPrestigeCarLevel() + rank);
}

bool PrestigeSystemManager::IsReadyToPrestige() const {
    // The mode and the loaded data are tested first, because the economy is then reached without a
    // null test.
    return IsAllowedInCurrentGameMode() && GlobalData::IsLoaded() &&
           GameMode::Current()->Economy()->CurrentLastUnitLevelDiscovered() >= GetRequiredPrestigeLevel();
}

bool PrestigeSystemManager::IsTownUnlocked() const {
    const Ref<GameMode> mode = GameMode::Current();
    // This takes the lifetime level, where readiness takes the current run's, so resetting the
    // run's level does not lock the town again.
    return mode && mode->Economy()->LifetimeLastUnitLevelDiscovered() >= _settings->TownButtonUnlockLevel();
}

bool PrestigeSystemManager::IsCooldownRunning() const {
    const Ref<ITimerManager> timers = TimerManager::Active();
    return timers && timers->IsTimerRunning(CooldownTimerID);
}

double PrestigeSystemManager::CalculateCompletePrestigeCurrencyWorth() {
    // Sorted from the highest level down, which gives the kept lines their order. Units and boxes
    // of one level share an entry: two units of level 5 and a box that holds a level 5 make {5,
    // 3}.
    std::map<int, int, std::greater<>> unitsByLevel;
    for (const auto& slot : GameMode::Current()->SaveData()->Slots()->Slots) {
        if (const std::optional<int> level = UnitLevelOf(slot->Content().get())) ++unitsByLevel[*level];
    }

    _latestTuples.clear();
    double total = 0;
    for (const auto& [level, amount] : unitsByLevel) {
        const double worth = GetPrestigeCurrencyWorthOfUnitTuple({level, amount});
        if (worth > 0) _latestTuples.push_back({level, amount});
        total += worth;
    }
    // Only the total is rounded, with halves going to the even number: 2.5 gives 2 and 3.5 gives
    // 4. The lines themselves can therefore add up to a slightly different sum.
    _latestCalculatedReward = RoundToEven(total);
    return _latestCalculatedReward;
}

double PrestigeSystemManager::GetConversionRateForUnitTuple(const UnitTuple& tuple) const {
    // The rate is rounded before it is multiplied by the amount: 1234 becomes 1200, so three units
    // are worth 3600 and not 3702.
    return MathHelper::RoundToXLeadingDigits(_settings->GetRewardForCarReset(tuple.UnitLevel), RateLeadingDigits);
}

double PrestigeSystemManager::GetPrestigeCurrencyWorthOfUnitTuple(const UnitTuple& tuple) const {
    return GetConversionRateForUnitTuple(tuple) * tuple.Amount;
}

std::vector<PrestigeSystemManager::UnitTuple> PrestigeSystemManager::GetAllPossibleRewardsResetTuplesToCertainLevel(
    int maxLevel) const {
    std::vector<UnitTuple> tuples;
    for (int level = maxLevel; level >= 1; --level) {
        if (GetPrestigeCurrencyWorthOfUnitTuple({level, 1}) > 0) tuples.push_back({level, 1});
    }
    return tuples;
}

void PrestigeSystemManager::HandlePrestigeProgressReset() {
    if (!IsAllowedInCurrentGameMode()) return;
    // This has to come before ResetRun, because the reward is counted from the slots that ResetRun
    // clears.
    GrantReward();
    ResetRun(*GameMode::Current());
    TavrinGame::Trigger(EventOnPrestigeProgressResetOccurred{});
    if (const Ref<QuestsManager> quests = GameMode::Current()->QuestsManager()) {
        quests->ResetQuestStatesAfterPrestigeRestart();
    }
    GoToTown();
}

void PrestigeSystemManager::GrantReward() {
    const double tools = CalculateCompletePrestigeCurrencyWorth();
    Currency::Instance()->AddCurrency(CurrencyID::TownTools, tools, true);

    const auto appData = GlobalData::AppData();
    // Raised before the event goes out, so that listeners which read the rank from the app data,
    // as PrestigeWidgetDisplay does, get the new one.
    appData->SetPrestigeRank(appData->PrestigeRank() + 1);
    // Listeners may still want to know when this prestige became available.
    TavrinGame::Trigger(EventOnPrestigeRankChanged{.RewardToolsAmount = tools});
    // With the old time left in place, NoteUnlockTime would return early and never stamp the next
    // unlock.
    appData->SetLastPrestigeUnlockTime(std::nullopt);
}

void PrestigeSystemManager::ResetRun(GameMode& mode) {
    if (const auto contents = mode.SlotContentManager()) contents->ClearAllSlots();
    if (const auto boxes = mode.UnitBoxManager()) boxes->ResetData();

    const auto economy = mode.Economy();
    // This has to precede the discovery event below, which also runs NoteUnlockTime. If the old
    // level still stood, a player well past the new requirement would count as ready and get a
    // fresh unlock time in the middle of the reset.
    economy->ResetCurrentLastUnitLevelDiscovered();
    economy->ResetHighestLifetimeSlotsEarnings();
    if (const auto offers = mode.FreeUnitOfferManager()) offers->SetIsFreeUnitReady(false);
    TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = 1, .GameMode = mode.Definition()});
    economy->ResetUnitsBoughtRecord();
    economy->ResetShortTermUpgrades();

    const Ref<Currency> wallet = Currency::Instance();
    // The balance is set, not added to: 5000 coins and 12 coins both become 300.
    wallet->SetCurrency(mode.PrimaryCurrency(), CoinsAfterReset, Currency::NoFlyIn, true);
    wallet->SetCurrency(mode.UpgradeCurrency(), 0, true);
}

}  // namespace game
