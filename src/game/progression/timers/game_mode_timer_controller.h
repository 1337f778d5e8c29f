#pragma once

#include "framework/core/timers/timer_controller.h"
#include "framework/view/timers/timers_in_window.h"
#include "game/prelude.h"

namespace game {

// Follows a timer that each game mode has its own of: the id is the current mode's prefix and then the configured one.
class GameModeTimerController : public TimerController {
public:
    // Empty without a current mode.
    std::string TimerID() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The same for a window, which follows the mode while it is shown.
class GameModeTimerControllerInWindow : public TimerControllerInWindow {
public:
    std::string TimerID() const override;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
