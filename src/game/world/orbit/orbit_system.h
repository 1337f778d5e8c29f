#pragma once

#include <vector>

#include "framework/core/math/min_max_pair.h"
#include "game/prelude.h"

namespace game {

// One turning arm. Angles are in degrees.
class OrbitBranch {
public:
    OrbitBranch(float radius, float startingAngle, float orbitSpeed)
        : _radius(radius), _currentAngle(startingAngle), _orbitSpeed(orbitSpeed) {}

    float CurrentAngle() const { return _currentAngle; }
    void Update(float deltaTime) { _currentAngle = Repeat(_currentAngle + _orbitSpeed * deltaTime, 360); }
    // Puts the point at the end of the arm, and turns it with the arm.
    void ApplyTo(Vec3& position, float factor) const;

private:
    float _radius;
    float _currentAngle;
    float _orbitSpeed;
};

// A value that swings about zero. Its phase is in radians.
class SinSim {
public:
    SinSim(float amplitude, float startPhase, float speed) : _amplitude(amplitude), _phase(startPhase), _speed(speed) {}

    float CurrentValue() const { return _currentValue; }
    void Update(float deltaTime);

private:
    float _amplitude;
    float _phase;
    float _speed;
    float _currentValue = 0;
};

// Moves transforms round its own position. Each hangs on a chain of a few arms, drawn from a common set, and so loops
// along a path of its own.
class OrbitSystem : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Nothing moves before this; calling it again draws new arms.
    virtual void Initialize();

    MinMaxPair RadiusRange{5, 12};
    MinMaxPair RotationSpeedRange{50, 90};
    // Scales all radii.
    float Factor = 1;
    int BranchCount = 6;
    int BranchesPerTarget = 3;
    // How much shorter each arm of a chain is than the next.
    float BranchFactor = 0.8f;
    std::vector<Ref<Transform>> Particles;

protected:
    void Update() override;
    virtual void UpdateBranches();
    // The particle is given by its index.
    virtual void UpdateParticlePosition(std::size_t particle, Vec3 orbitPosition);

private:
    OrbitBranch GenerateOrbitBranch() const;

    std::vector<OrbitBranch> _branches;
    // For each particle, the indices of its arms.
    std::vector<std::vector<int>> _chains;
};

}  // namespace game
