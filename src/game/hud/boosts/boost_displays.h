#pragma once

#include "framework/core/timers/timer_controller.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

// The mode's earnings factor and speed factor as labels such as x1.50, each shown only while it is above 1.
class UpgradesDisplayController : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    void UpdateEarnings();
    void UpdateSpeed();

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

    Ref<SceneObject> _earningsGO;
    Ref<SceneObject> _speedGO;
    Ref<Text> _earningsDisplay;
    Ref<Text> _speedDisplay;

    Ref<ABaseEarningArea> _area;
    Ref<Economy> _economy;
};

// Plays particles while the current mode's earnings multiplier runs.
class EarningsMultiplierParticlesActivator : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void OnShow() override { Refresh(); }
    void Refresh();

    Ref<ParticleSystem> _particleSystem;
    Ref<ITimerController> _multiplier;
};

}  // namespace game
