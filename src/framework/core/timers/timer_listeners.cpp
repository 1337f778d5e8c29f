/*
 * Finds expired timers that await a consumer in two ways: by asking the manager for those it
 * already has, and by listening to its refresh signal for later ones. Nothing here remembers what
 * was handed over; only IsConsumed on the record keeps a timer from coming again.
 */
#include "framework/core/timers/timer_listeners.h"

#include "engine/core/fields.h"

namespace framework {
namespace {

bool AwaitsConsumer(const TimerInfo& timer) {
    // The null test comes first because a GlobalRefresh carries no record.
    return timer && timer->IsExpired && !timer->IsConsumed;
}

}  // namespace

void AConsumeSpecificTimerListener::Describe(Fields& f) {
    f("TimerID", _timerID);
}

void AConsumeSpecificTimerListener::SetTimerID(std::string timerID) {
    _timerID = std::move(timerID);
    // With an empty id this disconnects instead.
    SetListening(true);
    const Ref<ITimerManager> timers = TimerManager::Active();
    if (!timers || _timerID.empty()) return;
    const TimerInfo timer = timers->GetTimerInfo(_timerID);
    // The lookup may itself expire a running timer, so the record is tested after it.
    if (AwaitsConsumer(timer)) OnConsume(timer);
}

void AConsumeSpecificTimerListener::OnEnable() {
    SetListening(true);
}

void AConsumeSpecificTimerListener::OnDisable() {
    SetListening(false);
}

void AConsumeSpecificTimerListener::SetListening(bool listening) {
    const Ref<ITimerManager> timers = TimerManager::Active();
    if (!timers) return;
    if (listening && !_timerID.empty()) {
        timers->OnRefreshSignal.Add(this, &AConsumeSpecificTimerListener::OnTimerRefresh);
    } else {
        timers->OnRefreshSignal.Remove(this, &AConsumeSpecificTimerListener::OnTimerRefresh);
    }
}

void AConsumeSpecificTimerListener::OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer) {
    if (AwaitsConsumer(timer) && timer->ID == _timerID) OnConsume(timer);
}

void AConsumeTimersListener::Start() {
    const Ref<ITimerManager> timers = TimerManager::Active();
    if (!timers) return;
    timers->OnRefreshSignal.Add(this, &AConsumeTimersListener::OnTimerRefresh);
    // Lets overdue timers expire first, so that the query below finds them too.
    timers->RefreshAll();
    timers->GetUnconsumedExpiredTimers({this, &AConsumeTimersListener::OnConsume});
}

void AConsumeTimersListener::OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer) {
    if (AwaitsConsumer(timer)) OnConsume(timer);
}

}  // namespace framework
