#pragma once

#include "framework/core/timers/timer_manager.h"

namespace framework {

// Undefined: the controller has no id. NotRunning: there is no timer with its id.
enum class TimerState { Undefined, NotRunning, Running, Expired };

// Follows one named timer and forwards commands for it; they do nothing without an id.
class ITimerController {
public:
    virtual ~ITimerController() = default;

    virtual TimerState State() const = 0;
    // Everything goes through this, so an override maps the id everywhere.
    virtual std::string TimerID() const = 0;
    virtual std::string TimerParam() const = 0;
    virtual void SetTimerID(std::string timerID) = 0;

    // -1 and an empty text when there is no timer.
    virtual double GetRemainingTimeInSeconds() const = 0;
    virtual std::string GetTimerExpirationTimeFormat() const = 0;

    virtual void StartTimer(double durationInSeconds, const std::string& param = {}) = 0;
    virtual void AddTime(float timeInSeconds) = 0;
    virtual void RemoveTime(float timeInSeconds) = 0;
    virtual void ExpireTimer() = 0;
    // Removes a running timer too.
    virtual void RemoveExpiredTimer() = 0;
    virtual DateTime GetCurrentDateTime() const = 0;

    Signal<TimerState> SignalOnTimerStateChange;
    // The remaining seconds, on every beat while the timer runs.
    Signal<double> SignalOnTimeChange;
};

// All of a timer controller but when it starts and stops following, for a component to mix in.
class ATimerFollower : public ITimerController {
public:
    TimerState State() const override { return _state; }
    std::string TimerID() const override { return _timerID; }
    std::string TimerParam() const override { return CurrentTimerInfo ? CurrentTimerInfo->Param : std::string(); }
    void SetTimerID(std::string timerID) override;
    double GetRemainingTimeInSeconds() const override;
    std::string GetTimerExpirationTimeFormat() const override;
    void StartTimer(double durationInSeconds, const std::string& param = {}) override;
    void AddTime(float timeInSeconds) override;
    void RemoveTime(float timeInSeconds) override;
    void ExpireTimer() override;
    void RemoveExpiredTimer() override;
    DateTime GetCurrentDateTime() const override;

    // Reads the timer anew and announces the state, changed or not.
    virtual void RestartController();

    // Real seconds between two beats.
    float UpdateFrequency = 0.25f;

protected:
    void DescribeTimer(Fields& f);
    // Stops following, and becomes Undefined without announcing it.
    void ClearController();

    // Called on every beat, and before every announcement of the state.
    virtual void UpdateTime() {}
    virtual void OnStateChange(TimerState /*newState*/) {}
    virtual void DoTimeUpdate();

    TimerInfo CurrentTimerInfo;

private:
    TimerState LookUpState();
    void UpdateState(bool forced);
    void OnTimerRefresh(TimerRefreshEvent event, const TimerInfo& timer);
    bool ShouldAdopt(TimerRefreshEvent event, const TimerInfoSO& timer) const;
    void Unlink();
    Routine Beat();

    std::string _timerID;
    TimerState _state = TimerState::Undefined;
    RoutineHandle _beat;
};

// Follows its timer from its start on, while it is enabled.
class TimerController : public Component, public ATimerFollower {
public:
    void Describe(Fields& f) override { DescribeTimer(f); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ClearController(); }

private:
    bool _initialized = false;
};

}  // namespace framework
