/*
 * Follows one timer by its ID and turns the manager's refresh signals into a state of its own.
 * Commands go to the manager and come back as signals, which pick the timer to hold and lead to
 * UpdateState. That method links or unlinks the signal, starts or stops the beat and then reports
 * the state. While the timer runs, the beat reports the remaining time.
 */
#include "framework/core/timers/timer_controller.h"

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(TimerController);

void ATimerFollower::DescribeTimer(Fields& f) {
    f("TimerID", _timerID)("UpdateFrequency", UpdateFrequency);
}

void ATimerFollower::SetTimerID(std::string timerID) {
    // Clears before the ID changes, and the restart then reports the state even if it is the same
    // as before.
    ClearController();
    _timerID = std::move(timerID);
    RestartController();
}

double ATimerFollower::GetRemainingTimeInSeconds() const {
    // Without a timer the answer is -1, but a timer past its end gives a negative number too, so
    // the state is the surer test.
    return CurrentTimerInfo ? TimerManager::Active()->GetTimerExpirationDuration(*CurrentTimerInfo) : -1;
}

std::string ATimerFollower::GetTimerExpirationTimeFormat() const {
    return CurrentTimerInfo ? TimerManager::Active()->GetTimerExpirationDurationFormat(CurrentTimerInfo) : "";
}

void ATimerFollower::StartTimer(double durationInSeconds, const std::string& param) {
    if (TimerID().empty()) return;
    TimerManager::Active()->CreateTimer(TimerID(), static_cast<float>(durationInSeconds), param);
}

void ATimerFollower::AddTime(float timeInSeconds) {
    if (!TimerID().empty()) TimerManager::Active()->IncreaseTimerIfRunning(TimerID(), timeInSeconds);
}

void ATimerFollower::RemoveTime(float timeInSeconds) {
    if (!TimerID().empty()) TimerManager::Active()->DecreaseTimerIfRunning(TimerID(), timeInSeconds);
}

void ATimerFollower::ExpireTimer() {
    if (!TimerID().empty()) TimerManager::Active()->SetExpiredIfRunning(TimerID());
}

void ATimerFollower::RemoveExpiredTimer() {
    if (!TimerID().empty()) TimerManager::Active()->RemoveTimer(TimerID());
}

DateTime ATimerFollower::GetCurrentDateTime() const {
    return TimerManager::Active()->GetCurrentDateTime();
}

void ATimerFollower::RestartController() {
    CurrentTimerInfo = TimerID().empty() ? nullptr : TimerManager::Active()->GetTimerInfo(TimerID());
    UpdateState(true);
}

void ATimerFollower::ClearController() {
    Unlink();
    CurrentTimerInfo.reset();
    _beat.Stop();
    _state = TimerState::Undefined;
}

void ATimerFollower::DoTimeUpdate() {
    SignalOnTimeChange.Dispatch(GetRemainingTimeInSeconds());
    UpdateTime();
}

TimerState ATimerFollower::LookUpState() {
    if (!CurrentTimerInfo) {
        if (TimerID().empty()) return TimerState::Undefined;
        // Asked again at each look-up without a timer, since one may have been created under the
        // ID meanwhile.
        CurrentTimerInfo = TimerManager::Active()->GetTimerInfo(TimerID());
        if (!CurrentTimerInfo) return TimerState::NotRunning;
    }
    return CurrentTimerInfo->IsExpired ? TimerState::Expired : TimerState::Running;
}

void ATimerFollower::UpdateState(bool forced) {
    const TimerState state = LookUpState();
    if (std::exchange(_state, state) == state && !forced) return;

    // Before anyone is told: a listener may well answer with a command, whose result must not be missed.
    if (state == TimerState::Undefined) {
        Unlink();
    } else {
        // NotRunning listens as well, or a timer created later under this ID would go unnoticed.
        TimerManager::Active()->OnRefreshSignal.Add(this, &ATimerFollower::OnTimerRefresh);
    }
    if (state != TimerState::Running) {
        _beat.Stop();
    } else if (!_beat.IsRunning()) {
        // The follower must also be a Component, since this cast throws std::bad_cast otherwise.
        _beat = dynamic_cast<Component&>(*this).StartRoutine(Beat());
    }

    // Such a command has announced a newer state by the time that it returns.
    if (_state == state) OnStateChange(state);
    // Checked again because OnStateChange may have brought in a newer state; sending the older one
    // now would reach listeners last.
    if (_state == state) SignalOnTimerStateChange.Dispatch(state);
}

void ATimerFollower::OnTimerRefresh(TimerRefreshEvent event, const TimerInfo& timer) {
    // A global refresh carries no timer and ends here.
    if (!timer || _state == TimerState::Undefined) return;
    if (timer != CurrentTimerInfo && !ShouldAdopt(event, *timer)) return;
    // After a disposal the pointer is empty, so UpdateState asks the manager by ID and normally
    // arrives at NotRunning.
    CurrentTimerInfo = event == TimerRefreshEvent::Disposed ? nullptr : timer;
    UpdateState(false);
}

bool ATimerFollower::ShouldAdopt(TimerRefreshEvent event, const TimerInfoSO& timer) const {
    // With no timer in hand, an event for the ID is enough, except a disposal.
    if (_state == TimerState::NotRunning) return event != TimerRefreshEvent::Disposed && timer.ID == TimerID();
    // Restarting an expired timer makes a new object, which the pointer comparison in
    // OnTimerRefresh does not recognise; the shared ID lets it replace the old one.
    return event == TimerRefreshEvent::Added && CurrentTimerInfo && timer.ID == CurrentTimerInfo->ID;
}

void ATimerFollower::Unlink() {
    if (const auto timers = TimerManager::Active())
        timers->OnRefreshSignal.Remove(this, &ATimerFollower::OnTimerRefresh);
}

Routine ATimerFollower::Beat() {
    // Reports once at the start, then after each wait, and ends by itself when the state has
    // changed.
    while (_state == TimerState::Running) {
        DoTimeUpdate();
        co_await RealSeconds(UpdateFrequency);
    }
}

void TimerController::Start() {
    if (!TimerID().empty() || State() != TimerState::Undefined) RestartController();
    // Until this is set OnEnable does nothing, so an enable before Start does not restart the
    // controller twice.
    _initialized = true;
}

void TimerController::OnEnable() {
    if (_initialized) RestartController();
}

}  // namespace framework
