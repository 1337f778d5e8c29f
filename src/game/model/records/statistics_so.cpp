/*
 * Keeps a mode's running totals and a list of free unit offers. Counting the accepted offers first
 * trims the list to the last day, so the count also changes the record in memory.
 */
#include "game/model/records/statistics_so.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "framework/core/timers/timer_manager.h"

namespace game {

void FreeUnitTimeStamp::Describe(Fields& f) {
    f("Time", Time)("Accepted", Accepted);
}

void StatisticsSO::Describe(Fields& f) {
    f("_playerName", _playerName);
    f("_totalEarnings", _totalEarnings)("_maxEarningsPerSec", _maxEarningsPerSec)("_totalSpendings", _totalSpendings);
    f("_totalMergedUnits", _totalMergedUnits)("_totalUnitsBought", _totalUnitsBought);
    f("_totalUpgradesBought", _totalUpgradesBought)("_freeUnitTimestamps", _freeUnitTimestamps);
}

void StatisticsSO::WriteDefaults() {
    // Copying from a fresh record keeps the member initialisers as the one place where defaults
    // are set.
    TakeFieldsOf(StatisticsSO());
}

void StatisticsSO::AddFreeUnitTimestamp(DateTime time, bool accepted) {
    _freeUnitTimestamps.push_back({time, accepted});
    MarkChanged();
}

void StatisticsSO::RefreshFreeUnitTimestamps() {
    const DateTime now = TimerManager::Active()->GetCurrentDateTime();
    // The search stops at the first stamp younger than a day and all before it go, which relies on
    // stamps being added in time order. If none is recent, the whole list is cleared.
    const auto firstRecent = std::ranges::find_if(
        _freeUnitTimestamps, [&](const FreeUnitTimeStamp& stamp) { return now - stamp.Time < TimeSpan::FromDays(1); });
    _freeUnitTimestamps.erase(_freeUnitTimestamps.begin(), firstRecent);
}

int StatisticsSO::FreeUnitsTimestampsCount() {
    RefreshFreeUnitTimestamps();
    return static_cast<int>(std::ranges::count_if(_freeUnitTimestamps, &FreeUnitTimeStamp::Accepted));
}

DateTime StatisticsSO::GetLastItemInTimestamps() const {
    return _freeUnitTimestamps.empty() ? DateTime::Min() : _freeUnitTimestamps.back().Time;
}

}  // namespace game
