/*
 * Keeps timers in two lists, which Describe names, and in two indexes by id, which are rebuilt
 * from the lists in OnFieldsChanged. After that, each operation changes list and index together. A
 * timer is either running or expired, not both, and the running ones stay sorted by ExpireTicks.
 */
#include "framework/core/timers/timer_store.h"

#include <algorithm>
#include <set>

#include "engine/core/fields.h"

namespace framework {

void TimerInfoSO::Describe(Fields& f) {
    f("ID", ID)("Param", Param)("ExpireTicks", ExpireTicks)("Duration", Duration);
    f("IsExpired", IsExpired)("IsConsumed", IsConsumed);
}

void TimeManagerSO::Describe(Fields& f) {
    f("ExpiredTimers", ExpiredTimers)("RunningTimers", RunningTimers);
}

void TimeManagerSO::WriteDefaults() {
    ClearExpired();
    ClearRunning();
}

void TimeManagerSO::ClearRunning() {
    RunningTimers.clear();
    _runningByID.clear();
}

void TimeManagerSO::ClearExpired() {
    ExpiredTimers.clear();
    _expiredByID.clear();
}

void TimeManagerSO::OnFieldsChanged() {
    // The manager relies on all of this, and a file promises none of it.
    std::set<std::string> seen;
    for (std::vector<TimerInfo>* timers : {&RunningTimers, &ExpiredTimers}) {
        // One set serves both lists and the running one goes first, so an id found in both stays
        // running and loses its expired entry.
        std::erase_if(*timers, [&](const TimerInfo& timer) { return !timer || !seen.insert(timer->ID).second; });
        // The list decides the flag, whatever was read for it.
        for (const TimerInfo& timer : *timers) timer->IsExpired = timers == &ExpiredTimers;
    }
    // Stable, so timers due at the same instant keep their order, as they do in PlaceRunning.
    std::ranges::stable_sort(RunningTimers, {}, &TimerInfoSO::ExpireTicks);

    _runningByID.clear();
    _expiredByID.clear();
    for (const TimerInfo& timer : RunningTimers) _runningByID[timer->ID] = timer;
    for (const TimerInfo& timer : ExpiredTimers) _expiredByID[timer->ID] = timer;
}

TimerInfo TimeManagerSO::FindIn(const Index& index, std::string_view id) {
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

TimerInfo TimeManagerSO::FindRunning(std::string_view id) const {
    return FindIn(_runningByID, id);
}

TimerInfo TimeManagerSO::FindExpired(std::string_view id) const {
    return FindIn(_expiredByID, id);
}

void TimeManagerSO::PlaceRunning(TimerInfo timer) {
    // Takes out an older entry of the same id, and must precede the search, since erasing would
    // invalidate the place found. With 10, 20, 20, 30 in the list, a new 20 goes just before the
    // 30. A changed ExpireTicks needs a new call to keep the order.
    Remove(timer->ID);
    const auto place = std::ranges::upper_bound(RunningTimers, timer->ExpireTicks, {}, &TimerInfoSO::ExpireTicks);
    // Indexed before the move below empties the pointer.
    _runningByID[timer->ID] = timer;
    RunningTimers.insert(place, std::move(timer));
}

void TimeManagerSO::Expire(const TimerInfo& timer) {
    // The id must be in the store, since the result is used untested.
    const TimerInfo expired = Remove(timer->ID);
    expired->IsExpired = true;
    _expiredByID[expired->ID] = expired;
    ExpiredTimers.push_back(expired);
}

TimerInfo TimeManagerSO::Remove(std::string_view id) {
    // This copy keeps the record alive during the erasures, even if the id passed in is a view of
    // the record's own.
    TimerInfo timer = FindRunning(id);
    if (!timer) timer = FindExpired(id);
    if (!timer) return nullptr;

    _runningByID.erase(timer->ID);
    _expiredByID.erase(timer->ID);
    std::erase(RunningTimers, timer);
    std::erase(ExpiredTimers, timer);
    return timer;
}

}  // namespace framework
