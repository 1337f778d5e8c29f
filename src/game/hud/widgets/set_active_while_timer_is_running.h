#pragma once

#include <vector>

#include "framework/view/timers/timers_in_window.h"
#include "game/prelude.h"

namespace game {

// Shows objects of a window while a timer runs, or else only while it does not.
class SetActiveWhileTimerIsRunning : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Apply(TimerState state);

    Ref<TimerControllerInWindow> _timerController;
    std::vector<Ref<SceneObject>> _controlledObjects;
    // While the timer runs.
    bool _active = true;
};

}  // namespace game
