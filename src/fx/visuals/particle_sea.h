#pragma once

#include "engine/anim/tween.h"
#include "engine/render/gradient.h"
#include "fx/core/fast_update.h"

namespace engine {
class ParticleSystem;
}

namespace fx {

// Lays particles out as a rolling surface over x and z, coloured by height. Tilt the object to see it from above.
class ParticleSea : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    void Setup();
    // Places the particles once, uncoloured and without the drift.
    void CreateParticles() { LayOut(Vec2(0), false); }
    // Raises the waves to these values, or with `start` off lets them die down.
    Tween DOPlay(bool start, float noise, float height, float duration);

private:
    void Start() override { Setup(); }
    void OnUpdate() override;
    void LayOut(Vec2 noiseOffset, bool colorize);

    Ref<ParticleSystem> _system;
    int _resolution = 25;  // particles along each side
    float _spacing = 0.25f;
    float _noiseScale = 0.2f;
    float _heightScale = 3;
    Gradient _colorGradient;
    Vec2 _noiseOffset{0.01f};
};

}  // namespace fx
