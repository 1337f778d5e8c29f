#pragma once

#include "framework/core/timers/timer_controller.h"
#include "framework/core/timers/timer_display.h"
#include "framework/view/windows/window_behaviour.h"

// A pooled window may be hidden without being deactivated, so these go by being shown where their twins go by being
// enabled.

namespace framework {

// Reads its timer anew each time its parent view shows it, and lets go of it when hidden.
class TimerControllerInWindow : public AWindowBehaviour, public ATimerFollower {
public:
    void Describe(Fields& f) override;

    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

protected:
    void OnEnable() override;
    void Start() override;
};

// Follows its controller while it is shown.
class TimerDisplayInWindow : public AViewBehaviour, public ATimerLabel {
public:
    void Describe(Fields& f) override;

protected:
    void OnShow() override { RegisterTimerStateListener(); }
    void OnHide() override { UnregisterTimerStateListener(); }
};

}  // namespace framework
