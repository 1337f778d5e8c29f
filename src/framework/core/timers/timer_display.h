#pragma once

#include "engine/core/enum_names.h"
#include "framework/core/timers/timer_controller.h"

namespace engine {
class Text;
}

namespace framework {

BOOST_DEFINE_ENUM_CLASS(TimerDisplayFormat, HighestTwo, Digital)

// All of a timer display but when it listens, for a component to mix in. It writes a controller's remaining time into a
// label, and 0 while the timer is not running.
class ATimerLabel {
public:
    virtual ~ATimerLabel() = default;

    const Ref<ITimerController>& GetTimerController() const { return _controller; }
    // Lets go of the old controller and listens to the new one, if there is one.
    void SetTimerController(const Ref<ITimerController>& controller);

    // Shows the present state and follows it from now on.
    void RegisterTimerStateListener();
    void UnregisterTimerStateListener();

    virtual void UpdateTime(double seconds);

    Ref<Text> TimeText;
    TimerDisplayFormat DisplayFormat = TimerDisplayFormat::HighestTwo;

protected:
    void DescribeLabel(Fields& f);
    void UpdateState(TimerState state);

private:
    Ref<ITimerController> _controller;
    bool _listening = false;
};

// Follows its controller while it is enabled.
class TimerDisplay : public Component, public ATimerLabel {
public:
    void Describe(Fields& f) override { DescribeLabel(f); }

protected:
    void OnEnable() override { RegisterTimerStateListener(); }
    void OnDisable() override { UnregisterTimerStateListener(); }
};

}  // namespace framework
