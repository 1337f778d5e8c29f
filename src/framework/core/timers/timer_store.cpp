#include "framework/core/timers/timer_store.h"

#include <algorithm>
#include <set>

#include "engine/core/fields.h"

namespace framework {
namespace {

TimerInfo FindIn(const std::vector<TimerInfo>& timers, std::string_view id) {
    const auto found = std::ranges::find(timers, id, &TimerInfoSO::ID);
    return found != timers.end() ? *found : nullptr;
}

}  // namespace

void TimerInfoSO::Describe(Fields& f) {
    f("ID", ID)("Param", Param)("ExpireTicks", ExpireTicks)("Duration", Duration);
    f("IsExpired", IsExpired)("IsConsumed", IsConsumed);
}

void TimeManagerSO::Describe(Fields& f) {
    f("ExpiredTimers", ExpiredTimers)("RunningTimers", RunningTimers);
}

void TimeManagerSO::WriteDefaults() {
    ExpiredTimers.clear();
    RunningTimers.clear();
}

void TimeManagerSO::OnFieldsChanged() {
    // The manager relies on all of this, and a file promises none of it.
    std::set<std::string> seen;
    for (std::vector<TimerInfo>* timers : {&RunningTimers, &ExpiredTimers}) {
        std::erase_if(*timers, [&](const TimerInfo& timer) { return !timer || !seen.insert(timer->ID).second; });
        for (const TimerInfo& timer : *timers) timer->IsExpired = timers == &ExpiredTimers;
    }
    std::ranges::stable_sort(RunningTimers, {}, &TimerInfoSO::ExpireTicks);
}

TimerInfo TimeManagerSO::FindRunning(std::string_view id) const {
    return FindIn(RunningTimers, id);
}

TimerInfo TimeManagerSO::FindExpired(std::string_view id) const {
    return FindIn(ExpiredTimers, id);
}

void TimeManagerSO::PlaceRunning(TimerInfo timer) {
    Remove(timer->ID);
    const auto place = std::ranges::upper_bound(RunningTimers, timer->ExpireTicks, {}, &TimerInfoSO::ExpireTicks);
    RunningTimers.insert(place, std::move(timer));
}

TimerInfo TimeManagerSO::Remove(std::string_view id) {
    TimerInfo timer = FindRunning(id);
    if (!timer) timer = FindExpired(id);
    std::erase(RunningTimers, timer);
    std::erase(ExpiredTimers, timer);
    return timer;
}

}  // namespace framework
