/*
 * Keeps a particle system filled with a square grid of particles and rewrites their positions from
 * Perlin noise on each update. The grid stands still while the noise offset grows, and that makes
 * the surface roll. Height and colour come from the same noise value, so they agree.
 */
#include "fx/visuals/particle_sea.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/particle_system.h"
#include "fx/core/registration.h"

namespace fx {
namespace {

// In units of the noise, whatever the time between two updates.
constexpr float DriftPerFrame = 0.01f;

}  // namespace

REGISTER_FX_TYPE(ParticleSea);

void ParticleSea::Describe(Fields& f) {
    f.Required("_ParticleSystem", _system)("seaResolution", _resolution)("spacing", _spacing);
    f("noiseScale", _noiseScale)("heightScale", _heightScale)("colorGradient", _colorGradient);
    f("perlinNoiseAnimX", _noiseOffset.x)("perlinNoiseAnimY", _noiseOffset.y);
}

void ParticleSea::Check() const {
    Require(_resolution > 0, "seaResolution must be above 0");
}

void ParticleSea::Setup() {
    _system->MaxParticles = _resolution * _resolution;
    _system->Emit(_system->MaxParticles);
}

void ParticleSea::OnUpdate() {
    // The particles end with their lifetime or when the object is deactivated; the sea does not.
    if (std::ssize(_system->Particles()) < _resolution * _resolution) Setup();
    LayOut(_noiseOffset, true);
    _noiseOffset += DriftPerFrame;
}

void ParticleSea::LayOut(Vec2 noiseOffset, bool colorize) {
    for (int index = 0; Particle & particle : _system->Particles()) {
        // At a resolution of 25, index 27 becomes cell (1, 2): one spacing along x and two along
        // z.
        const Vec2 cell(index / _resolution, index % _resolution);
        ++index;
        // The noise lies around 0, roughly between -1 and 1; this brings it to 0 to 1, which the
        // gradient takes. Noise of 0.5 gives 0.75, a height of 2.25 at a scale of 3.
        const float noise = Clamp01(0.5f + glm::perlin(cell * _noiseScale + noiseOffset) / 2);
        particle.Position = {cell.x * _spacing, noise * _heightScale, cell.y * _spacing};
        if (colorize) particle.StartColor = _colorGradient.Evaluate(noise);
    }
}

Tween ParticleSea::DOPlay(bool start, float noise, float height, float duration) {
    // Both tweens last equally long, so whoever waits for the returned one has waited for the
    // height as well.
    const Tween first = TweenField(*this, _noiseScale, start ? noise : 0, duration);
    TweenField(*this, _heightScale, start ? height : 0, duration);
    return first;
}

}  // namespace fx
