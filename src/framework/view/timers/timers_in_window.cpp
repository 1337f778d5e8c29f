/*
 * Ties timers to a window's being shown: the controller restarts on each show and clears on each
 * hide, while enabling restarts only a timer that was running.
 */
#include "framework/view/timers/timers_in_window.h"

namespace framework {

REGISTER_TYPE(TimerControllerInWindow);
REGISTER_TYPE(TimerDisplayInWindow);

void TimerControllerInWindow::Describe(Fields& f) {
    AWindowBehaviour::Describe(f);
    DescribeTimer(f);
}

void TimerControllerInWindow::OnShowView(BaseParentViewBehaviour* parent) {
    AWindowBehaviour::OnShowView(parent);
    RestartController();
}

void TimerControllerInWindow::OnHideView(BaseParentViewBehaviour* parent) {
    AWindowBehaviour::OnHideView(parent);
    ClearController();
}

void TimerControllerInWindow::OnEnable() {
    AWindowBehaviour::OnEnable();
    // The beat is a routine, which has not survived the object's being inactive.
    if (State() == TimerState::Running) RestartController();
}

// Restarts only a controller that has no timer ID but whose state is already set; the rest wait
// for OnShowView or OnEnable.
void TimerControllerInWindow::Start() {
    if (TimerID().empty() && State() != TimerState::Undefined) RestartController();
}

void TimerDisplayInWindow::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    DescribeLabel(f);
}

}  // namespace framework
