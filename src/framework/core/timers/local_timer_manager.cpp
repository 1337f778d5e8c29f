/*
 * Creates, changes, expires and removes timers known by string IDs, and saves the store after
 * changes. Running timers are kept in order of expiry, so a refresh takes the due ones from the
 * front of the list. Update refreshes at intervals, and queries such as IsTimerRunning do it in
 * between. An expiring timer leaves the running list first, and the general signal and the
 * listeners for its ID follow. Awake has to run before any call that reaches the store.
 */
#include "framework/core/timers/local_timer_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/core/format/date_time_helper.h"
#include "framework/core/saves/save_settings.h"
#include "framework/core/timers/timer_utils.h"

namespace framework {
namespace {

// Works in whole milliseconds, so 1.5 seconds adds 1500. Negative seconds move the time back,
// which the decreasing and skipping methods rely on.
std::int64_t TicksAfter(std::int64_t ticks, float seconds) {
    return (DateTime{ticks} + TimerUtils::WholeMilliseconds(seconds * 1000.0)).Ticks;
}

// Takes the list by value, so the erasing leaves the store's own list alone.
std::vector<TimerInfo> WithPrefix(std::vector<TimerInfo> timers, std::string_view prefix) {
    std::erase_if(timers, [&](const TimerInfo& timer) { return !timer->ID.starts_with(prefix); });
    return timers;
}

}  // namespace

REGISTER_TYPE(LocalTimerManager);

void LocalTimerManager::Describe(Fields& f) {
    f("UniqueSaveID", UniqueSaveID)("UpdateInterval", UpdateInterval);
}

void LocalTimerManager::Awake() {
    _storage.emplace(UniqueSaveID, SaveSettings::KeyWord("casy"));
}

void LocalTimerManager::Update() {
    // With an interval of 10, nine calls return here and the tenth refreshes. An interval of 0
    // refreshes on each frame.
    if (UpdateInterval < 0 || ++_frameCounter < UpdateInterval) return;
    _frameCounter = 0;
    RefreshAll();
}

TimeManagerSO& LocalTimerManager::Store() const {
    if (!_storage) throw std::logic_error("[LocalTimerManager] Used before it woke; put it earlier in its scene");
    return *_storage->Data();
}

void LocalTimerManager::AddExpiredTimerListener(const std::string& id, const TimerCallback& callback) {
    _expiredCallbacks[id].Add(callback);
}

void LocalTimerManager::RemoveExpiredTimerListener(const std::string& id, const TimerCallback& callback) {
    _expiredCallbacks[id].Remove(callback);
}

void LocalTimerManager::ClearAllExpired() {
    Store().ClearExpired();
    SaveChanges();
}

void LocalTimerManager::ClearAllRunning() {
    Store().ClearRunning();
    SaveChanges();
}

void LocalTimerManager::Clear() {
    ClearAllExpired();
    ClearAllRunning();
}

TimerInfo LocalTimerManager::CreateTimer(const std::string& id, float expiresInSeconds, const std::string& param) {
    // A timer still running under this ID is restarted in place, so those who hold the pointer see
    // the new times. Otherwise a new object is made, even if an expired timer has the same ID.
    TimerInfo timer = Store().FindRunning(id);
    if (!timer) timer = std::make_shared<TimerInfoSO>();
    timer->ID = id;
    timer->Param = param;
    timer->Duration = expiresInSeconds;
    timer->ExpireTicks = TicksAfter(GetCurrentTicks(), expiresInSeconds);
    // Placed after ExpireTicks is set, since the list is ordered by it.
    Store().PlaceRunning(timer);
    SaveChanges();
    OnRefreshSignal.Dispatch(TimerRefreshEvent::Added, timer);
    return timer;
}

TimerInfo LocalTimerManager::RemoveTimer(const std::string& id) {
    const TimerInfo timer = Store().Remove(id);
    SaveChanges();
    // An unknown ID sends no signal and returns null.
    if (timer) OnRefreshSignal.Dispatch(TimerRefreshEvent::Disposed, timer);
    return timer;
}

bool LocalTimerManager::IncreaseTimerIfRunning(const std::string& id, float increaseBySeconds) {
    return Change(id, [&](TimerInfoSO& timer) {
        // Moves the end and the total together: a 60 second timer with 20 left, increased by 30,
        // has 50 left of 90.
        timer.ExpireTicks = TicksAfter(timer.ExpireTicks, increaseBySeconds);
        timer.Duration += increaseBySeconds;
    });
}

bool LocalTimerManager::DecreaseTimerIfRunning(const std::string& id, float decreaseBySeconds) {
    return IncreaseTimerIfRunning(id, -decreaseBySeconds);
}

bool LocalTimerManager::SkipAmountOfSecondsIfRunning(const std::string& id, float amountToSkip) {
    // Leaves Duration as it is, unlike a decrease: a 60 second timer with 20 left that skips 15
    // has 5 left of 60.
    return Change(id, [&](TimerInfoSO& timer) { timer.ExpireTicks = TicksAfter(timer.ExpireTicks, -amountToSkip); });
}

bool LocalTimerManager::ChangeTimerDurationIfRunning(const std::string& id, float durationInSeconds) {
    return Change(id, [&](TimerInfoSO& timer) {
        // Counts from now, not from the old end, so time already spent is forgotten.
        timer.ExpireTicks = TicksAfter(GetCurrentTicks(), durationInSeconds);
        timer.Duration = durationInSeconds;
    });
}

bool LocalTimerManager::SetExpiredIfRunning(const TimerInfo& timerInfo) {
    if (!IsRunning(timerInfo)) return false;
    timerInfo->ExpireTicks = GetCurrentTicks();
    Store().PlaceRunning(timerInfo);
    // Makes the next Update refresh, unless the interval is negative. The expiry is thus announced
    // there and not inside this call.
    _frameCounter = UpdateInterval;
    SaveChanges();
    return true;
}

bool LocalTimerManager::SetExpiredIfRunning(const std::string& id) {
    return SetExpiredIfRunning(Store().FindRunning(id));
}

void LocalTimerManager::SetAllExpired() {
    const std::int64_t now = GetCurrentTicks();
    // All timers get the same tick, so the list stays in order without placing them again. The
    // refresh below counts a timer as due at exactly its end.
    for (const TimerInfo& timer : Store().RunningTimers) timer->ExpireTicks = now;
    RefreshAll();
}

TimerInfo LocalTimerManager::GetTimerInfo(const std::string& id) {
    const TimerInfo running = GetRunningTimerInfo(id);
    return running ? running : GetExpiredTimerInfo(id);
}

TimerInfo LocalTimerManager::GetRunningTimerInfo(const std::string& id) {
    const TimerInfo timer = Store().FindRunning(id);
    // May expire the timer that was just found. It is returned all the same, so the caller can
    // receive one that has already moved to the expired list.
    RefreshTimerInfo(timer);
    return timer;
}

TimerInfo LocalTimerManager::GetExpiredTimerInfo(const std::string& id) const {
    return Store().FindExpired(id);
}

void LocalTimerManager::GetUnconsumedExpiredTimers(const TimerCallback& callback) const {
    // A copy: consumers remove or restart the timers that they are handed.
    for (const TimerInfo& timer : std::vector(Store().ExpiredTimers)) {
        // The flag is read but not set here; a timer whose flag stays false is handed out again on
        // the next call.
        if (!timer->IsConsumed) callback(timer);
    }
}

std::vector<TimerInfo> LocalTimerManager::GetRunningTimersWithPrefix(std::string_view prefix) const {
    return WithPrefix(Store().RunningTimers, prefix);
}

std::vector<TimerInfo> LocalTimerManager::GetExpiredTimersWithPrefix(std::string_view prefix) const {
    return WithPrefix(Store().ExpiredTimers, prefix);
}

std::vector<TimerInfo> LocalTimerManager::GetTimersWithPrefix(std::string_view prefix) const {
    std::vector<TimerInfo> timers = GetRunningTimersWithPrefix(prefix);
    std::ranges::copy(GetExpiredTimersWithPrefix(prefix), std::back_inserter(timers));
    return timers;
}

double LocalTimerManager::GetTimerExpirationDuration(const TimerInfoSO& timer) const {
    // Negative once the end has passed.
    return (DateTime{timer.ExpireTicks} - GetCurrentDateTime()).TotalSeconds();
}

std::string LocalTimerManager::GetTimerExpirationDurationFormat(const TimerInfo& timer) const {
    if (!timer) return "n/a";
    return DateTimeHelper::TimeToStringHighest2(static_cast<float>(GetTimerExpirationDuration(*timer)));
}

std::string LocalTimerManager::GetTimerExpirationDurationFormat(const std::string& timerID) {
    return GetTimerExpirationDurationFormat(GetTimerInfo(timerID));
}

bool LocalTimerManager::IsTimerRunning(const std::string& id) {
    // Moves due timers first, so that one past its end is not reported as running. Listeners may
    // therefore be called from inside this query.
    RefreshAll();
    return Store().FindRunning(id) != nullptr;
}

bool LocalTimerManager::IsTimerExpired(const std::string& id) {
    RefreshAll();
    return Store().FindExpired(id) != nullptr;
}

bool LocalTimerManager::IsTimerDefined(const std::string& id) const {
    // Needs no refresh, since a due timer counts as defined in either list.
    return Store().FindRunning(id) || Store().FindExpired(id);
}

bool LocalTimerManager::RefreshTimerInfo(TimerInfo timerInfo) {
    if (!IsRunning(timerInfo) || GetCurrentTicks() < timerInfo->ExpireTicks) return false;
    // Moved before anyone is told, so a listener that refreshes the same timer again fails the
    // running check and the expiry is not announced twice.
    Store().Expire(timerInfo);
    OnRefreshSignal.Dispatch(TimerRefreshEvent::Expired, timerInfo);
    const auto callbacks = _expiredCallbacks.find(timerInfo->ID);
    if (callbacks != _expiredCallbacks.end()) callbacks->second.Dispatch(timerInfo);
    return true;
}

void LocalTimerManager::RefreshAll() {
    // Only the timers that were there at the start: a listener that restarts one with no time would never let it end.
    const std::vector<TimerInfo>& running = Store().RunningTimers;
    // Finds the first timer that ends after now: with ends at 100, 200 and 300 and the time at
    // 200, it points to the third, and the first two are handled.
    const auto notDue = std::ranges::upper_bound(running, GetCurrentTicks(), {}, &TimerInfoSO::ExpireTicks);
    bool anyExpired = false;
    // Goes over a copy because expiring takes timers out of the list. One that an earlier listener
    // removed or extended is turned down by the checks in RefreshTimerInfo.
    for (const TimerInfo& timer : std::vector(running.begin(), notDue)) anyExpired |= RefreshTimerInfo(timer);
    if (!anyExpired) return;
    OnRefreshSignal.Dispatch(TimerRefreshEvent::GlobalRefresh, nullptr);
    SaveChanges();
}

DateTime LocalTimerManager::GetCurrentDateTime() const {
    return Time::UtcNow();
}

void LocalTimerManager::Save() {
    Store().Save();
}

bool LocalTimerManager::IsRunning(const TimerInfo& timer) const {
    // Compares the object and not just the ID, so an old timer does not pass for a newer one that
    // runs under the same ID.
    return timer && Store().FindRunning(timer->ID) == timer;
}

bool LocalTimerManager::Change(const std::string& id, const std::function<void(TimerInfoSO&)>& change) {
    const TimerInfo timer = Store().FindRunning(id);
    if (!timer) return false;
    change(*timer);
    // The change may have moved the end, so the timer has to find its place again before the next
    // refresh searches the list.
    Store().PlaceRunning(timer);
    SaveChanges();
    OnRefreshSignal.Dispatch(TimerRefreshEvent::Updated, timer);
    return true;
}

void LocalTimerManager::SaveChanges() {
    // The callers have gone through Store by now, which throws if there is no storage yet.
    _storage->SaveWithoutWaiting();
}

}  // namespace framework
