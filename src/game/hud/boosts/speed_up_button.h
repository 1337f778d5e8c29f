#pragma once

#include <vector>

#include "framework/core/timers/timer_display.h"
#include "game/hud/buttons/multi_state_button.h"

namespace engine {
class Button;
}

namespace game {

class SpeedMultiplier;

// Opens the speed-up window, and looks different while the speed-up runs and while nitro does.
class SpeedUpButton : public MultiStateButton {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void UpdateState(TimerState state);
    void OpenSpeedUpWindow();

    Ref<Button> _button;
    std::vector<Ref<SceneObject>> _runningStateObjects;
    std::vector<Ref<SceneObject>> _runningNitroStateObjects;
    std::vector<Ref<SceneObject>> _notRunningStateObjects;

    Ref<SpeedMultiplier> _speedUp;
};

// The time left of the current mode's speed-up; while nitro lasts, the time left of that, in another colour.
class SpeedUpTimerDisplay : public TimerDisplay {
public:
    void Describe(Fields& f) override;
    void UpdateTime(double seconds) override;

private:
    void Awake() override;
    void FollowCurrentMode();

    Color _colorTurbo = Color::White();
    Color _colorNitro{1, 1, 0, 1};
    bool _nitroActive = false;
};

}  // namespace game
