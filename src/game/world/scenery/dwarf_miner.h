#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class ABaseEarningArea;

// The dwarf in the gems mine. He works while units earn; every merge, purchase, free unit and opened box makes him
// swing faster for a while, and the speed-up multiplies his pace. His clip calls EmitRockParticles at each hit.
class DwarfMiner : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void EmitRockParticles();
    // One step towards the top pace.
    void AddPickaxeHitSpeed();

    // The animator's pace: the one from actions times the speed-up's.
    float Pace() const { return _currentSpeed * _currentSpeedMultiplier; }
    bool IsWorking() const { return _isWorking; }

    float BaseSpeed = 0.5f;
    float SpeedIncrementOnAction = 0.12f;
    float MaxSpeed = 1;
    float SpeedDecrementPerSecond = 0.12f;
    int ParticlesPerHit = 10;

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void Update() override;
    void OnEarningsPerSecondChanged();

    Ref<Animator> _animator;
    Ref<ParticleSystem> _rocksParticleSystem;

    Ref<ABaseEarningArea> _area;
    float _currentSpeed = 1;
    float _currentSpeedMultiplier = 1;
    bool _isWorking = false;
};

}  // namespace game
