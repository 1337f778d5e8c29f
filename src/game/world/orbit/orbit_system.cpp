/*
 * Moves each particle along a path made by adding up several rotating arms. Initialize draws a
 * shared set of arms and gives each particle a random chain of indices into it. Update first turns
 * the arms, then walks each chain from a zero offset and places the particle relative to this
 * object's position.
 */
#include "game/world/orbit/orbit_system.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(OrbitSystem);

void OrbitBranch::ApplyTo(Vec3& position, float factor) const {
    // The arm is added along x before the turn, so each later arm also swings all those before it.
    // From zero, radius 10 at 90 degrees gives (0, 10); a second arm of 5 at 90 degrees makes that
    // (5, 10) and turns it to (-10, 5).
    position = FromEuler({0, 0, _currentAngle}) * (position + Vec3(_radius * factor, 0, 0));
}

void SinSim::Update(float deltaTime) {
    // Wrapping by a full turn leaves the sine unchanged and keeps the phase small enough to stay
    // precise.
    _phase = std::fmod(_phase + _speed * deltaTime, 2 * Pi);
    _currentValue = _amplitude * std::sin(_phase);
}

void OrbitSystem::Describe(Fields& f) {
    f("RadiusRange", RadiusRange)("RotationSpeedRange", RotationSpeedRange)("Factor", Factor)("Particles", Particles);
    f("BranchCount", BranchCount)("BranchesPerTarget", BranchesPerTarget)("BranchFactor", BranchFactor);
}

void OrbitSystem::Check() const {
    Require(BranchCount > 0 && BranchesPerTarget > 0, "An orbit needs at least one branch");
}

void OrbitSystem::Initialize() {
    _branches.clear();
    for (int i = 0; i < BranchCount; ++i) _branches.push_back(GenerateOrbitBranch());

    // There is one chain per particle present now, and Update indexes Particles by chain, so the
    // list must not shrink afterwards. An arm may occur twice in one chain.
    _chains.assign(Particles.size(), std::vector<int>(BranchesPerTarget));
    for (std::vector<int>& chain : _chains) {
        std::ranges::generate(chain, [this] { return Random::Shared().Range(0, BranchCount); });
    }
}

OrbitBranch OrbitSystem::GenerateOrbitBranch() const {
    const float radius = RadiusRange.RandomValue();
    const float angle = Random::Shared().Range(0.0f, 360.0f);
    const float speed = RotationSpeedRange.RandomValue();
    return {radius, angle, Random::Shared().Value() < 0.5f ? speed : -speed};
}

void OrbitSystem::Update() {
    if (_branches.empty()) return;
    UpdateBranches();
    for (std::size_t particle = 0; particle < _chains.size(); ++particle) {
        Vec3 position(0);
        auto armsAfter = static_cast<float>(_chains[particle].size());
        for (const int branch : _chains[particle]) {
            // The exponent drops before use: in a chain of three with a branch factor of 0.8, the
            // arms are scaled by 0.64, 0.8 and 1.
            _branches[branch].ApplyTo(position, Factor * std::pow(BranchFactor, --armsAfter));
        }
        UpdateParticlePosition(particle, position);
    }
}

void OrbitSystem::UpdateBranches() {
    for (OrbitBranch& branch : _branches) branch.Update(Time::Delta());
}

void OrbitSystem::UpdateParticlePosition(std::size_t particle, Vec3 orbitPosition) {
    Particles[particle]->SetPosition(GetTransform().Position() + orbitPosition);
}

}  // namespace game
