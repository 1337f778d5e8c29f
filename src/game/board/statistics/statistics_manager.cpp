/*
 * Listens to the wallet, the track, merges and purchases, and adds up what they report in the
 * statistics record of the mode's save data. The totals live only there; this class holds no
 * counters. Initialize and ResetState have to name the same signals, or a listener would be left
 * behind. Player and city names go to the app-wide data instead.
 */
#include "game/board/statistics/statistics_manager.h"

#include "engine/core/type_registry.h"
#include "framework/core/timers/timer_manager.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/earning_area.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(StatisticsManager);

void StatisticsManager::Initialize() {
    GameMode& mode = *GetGameMode();
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &StatisticsManager::OnCurrencyChange);
    mode.EarningArea()->OnEarningsPerSecondChanged.Add(this, &StatisticsManager::OnEarningsPerSecondChanged);
    mode.SlotInteractionManager()->SignalOnMergeUnits.Add(this, &StatisticsManager::OnMerge);
    mode.UnitStore()->OnUnitPurchased.Add(this, &StatisticsManager::OnUnitPurchased);
    mode.Economy()->SignalOnShopUpgradePurchased.Add(this, &StatisticsManager::OnShopUpgradePurchased);
}

void StatisticsManager::ResetState() {
    // Without Initialize there are no listeners to take off, and the mode is not touched.
    if (!IsInitialized()) return;
    GameMode& mode = *GetGameMode();
    Currency::Instance()->SignalOnCurrencyChange.RemoveAll(this);
    mode.EarningArea()->OnEarningsPerSecondChanged.RemoveAll(this);
    mode.SlotInteractionManager()->SignalOnMergeUnits.RemoveAll(this);
    mode.UnitStore()->OnUnitPurchased.RemoveAll(this);
    mode.Economy()->SignalOnShopUpgradePurchased.RemoveAll(this);
}

// Looked up at each use instead of being kept, so writes go to the record the save data holds at
// that moment. The record has to exist.
StatisticsSO& StatisticsManager::Record() const {
    return *GetGameMode()->SaveData()->Statistics();
}

// Only the mode's primary currency counts. A change of +50 raises the earnings by 50; one of -30
// raises the spendings by 30, because subtracting a negative adds. Neither total can fall here.
void StatisticsManager::OnCurrencyChange(CurrencyID id, double, double change, Vec3) {
    if (id != GetGameMode()->PrimaryCurrency()) return;
    if (change > 0) Record().SetTotalEarnings(Record().TotalEarnings() + change);
    if (change < 0) Record().SetTotalSpendings(Record().TotalSpendings() - change);
}

// Measured with the boosts included, so a peak reached during a boost stands after it has run out.
void StatisticsManager::OnEarningsPerSecondChanged() {
    const double earnings = GetGameMode()->EarningArea()->GetEarningsPerSec(true);
    if (earnings > Record().MaxEarningsPerSec()) Record().SetMaxEarningsPerSec(earnings);
}

// The record is written before the signal goes out, so listeners who read it find the total they
// were sent.
void StatisticsManager::OnMerge() {
    Record().SetTotalMergedUnits(Record().TotalMergedUnits() + 1);
    SignalOnTotalMergeCountChanged.Dispatch(Record().TotalMergedUnits());
}

// Gifts are announced by a different signal of the unit store, so they are not counted here.
void StatisticsManager::OnUnitPurchased() {
    Record().SetTotalUnitsBought(Record().TotalUnitsBought() + 1);
    SignalOnTotalUnitsBoughtChanged.Dispatch(Record().TotalUnitsBought());
}

void StatisticsManager::OnShopUpgradePurchased() {
    Record().SetTotalUpgradesBought(Record().TotalUpgradesBought() + 1);
    SignalOnTotalUpgradesBoughtChanged.Dispatch(Record().TotalUpgradesBought());
}

double StatisticsManager::GetTotalEarnings() const {
    return Record().TotalEarnings();
}

// A name found in the mode's record replaces the app-wide one. The record is then set to the unset
// marker; without that, each later call would overwrite a newly chosen name with the old one.
std::string StatisticsManager::GetPlayerName() {
    const std::string legacyName = Record().PlayerName();
    if (!legacyName.empty() && legacyName != StatisticsSO::UnsetPlayerName) {
        UpdatePlayerName(legacyName);
        Record().SetPlayerName(std::string(StatisticsSO::UnsetPlayerName));
    }
    return GlobalData::AppData()->PlayerName();
}

void StatisticsManager::UpdatePlayerName(std::string name) {
    GlobalData::AppData()->SetPlayerName(std::move(name));
}

std::string StatisticsManager::GetCityName() const {
    return GlobalData::AppData()->CityName();
}

void StatisticsManager::UpdateCityName(std::string cityName) {
    GlobalData::AppData()->SetCityName(std::move(cityName));
}

// The level needs an upgrade index of zero or more, the day's allowance must not be used up, and
// the pause since the last offer must be long enough. If 300 seconds are required, 299 is too
// short and 300 will do.
bool StatisticsManager::IsFreeUpgradeAvailable(int unitLevel) const {
    const std::shared_ptr<Economy> economy = GetGameMode()->Economy();
    if (economy->GetFreeUpgradeIndex(unitLevel) < 0) return false;
    if (Record().FreeUnitsTimestampsCount() >= EconomyDefinition::FreeUpgradeUnitsPerDay) return false;
    const TimeSpan pause = TimerManager::Active()->GetCurrentDateTime() - Record().GetLastItemInTimestamps();
    return pause.TotalSeconds() >= economy->FreeUpgradeTime();
}

void StatisticsManager::AddNewFreeUpgradeTimestamp(bool accepted) {
    // Uses the same clock as IsFreeUpgradeAvailable, which subtracts this time from a later
    // reading.
    Record().AddFreeUnitTimestamp(TimerManager::Active()->GetCurrentDateTime(), accepted);
}

}  // namespace game
