#pragma once

#include "framework/core/timers/timer_manager.h"

namespace framework {

// Hands one timer to its subclass whenever that is found expired and not consumed. To be handed it only once, the
// subclass sets IsConsumed and saves the timer manager.
class AConsumeSpecificTimerListener : public Component {
public:
    void Describe(Fields& f) override;

    const std::string& TimerID() const { return _timerID; }
    void SetTimerID(std::string timerID);

protected:
    void Start() override { SetTimerID(_timerID); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnConsume(const TimerInfo& timer) = 0;

private:
    void SetListening(bool listening);
    void OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer);

    std::string _timerID;
};

// The same for all timers, from its start until it is destroyed.
class AConsumeTimersListener : public Component {
protected:
    void Start() override;

    virtual void OnConsume(const TimerInfo& timer) = 0;

private:
    void OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer);
};

}  // namespace framework
