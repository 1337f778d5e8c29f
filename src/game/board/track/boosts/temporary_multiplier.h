#pragma once

#include "game/progression/timers/game_mode_timer_controller.h"

namespace game {

// A timed boost of the current mode. Its timer is saved, and runs on while the game is closed.
class TemporaryMultiplier : public GameModeTimerController {
public:
    // Every addition is this much longer than asked, which covers the closing of the window that granted it.
    static constexpr float GraceSeconds = 2;

    void Describe(Fields& f) override;

    bool IsActive() const { return State() == TimerState::Running; }
    virtual float MultiplierValue() { return _multiplierValue; }
    // The value while the boost runs, and 1 otherwise.
    float CurrentFactor() { return IsActive() ? MultiplierValue() : 1; }

    virtual void AddTimeOrStart(float seconds);

private:
    float _multiplierValue = 1;
};

}  // namespace game
