#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Sprite;

struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    Color StartColor{1, 1, 1, 1};
    float Size = 0;
    float Age = 0;
    float Lifetime = 0;
    float Rotation = 0;  // degrees
    float Spin = 0;
    float Tumble = 0;
    std::size_t SpriteIndex = 0;
};

// Throws out small sprites that move by themselves. Lengths are in the object's own units (canvas pixels inside a
// canvas), angles in degrees anticlockwise from the right; a Vec2 called a range gives each particle a random value
// between its two numbers. Play, Stop and Clear also reach the systems on descendants.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        void Describe(Fields& f);

        float Time = 0;
        int Count = 0;
    };

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void Check() const override;
    void Draw(DrawList& list) override;

    // Starts emitting from the beginning, unless it is emitting already.
    void Play();
    // Ends the emission; the particles live out their lives.
    void Stop();
    void Clear();
    // Adds particles at once, playing or not, as far as MaxParticles allows.
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    // Whether it, or a system on a descendant, emits or still has particles.
    bool IsAlive();
    // The living particles, which may be changed in place.
    std::span<Particle> Particles() { return _particles; }

    // Emission
    bool PlayOnEnable = true;
    bool Looping = true;
    bool Prewarm = false;  // starts as if it had been playing for a while
    float Duration = 1;
    float Rate = 0;  // a second
    std::vector<Burst> Bursts;
    int MaxParticles = 200;
    bool WorldSpace = false;  // particles stay behind when the object moves
    bool UnscaledTime = false;

    // Birth: anywhere in the box, and then the range Radius along the direction of flight
    Vec2 Box{0};
    Vec2 Radius{0};
    float Direction = 90;
    float Spread = 360;
    Vec2 Lifetime{1};  // this and the next five are ranges
    Vec2 Speed{100};
    Vec2 Size{32};  // the width
    Vec2 Rotation{0};
    Vec2 Spin{0};    // degrees a second
    Vec2 Tumble{0};  // turns a second about its own upright axis, as coins and confetti make
    Color StartColor{1, 1, 1, 1};
    std::vector<Color> Palette;  // one of these, if any, multiplies the start colour

    // Life
    Vec2 Gravity{0};
    float Drag = 0;  // the rate at which speed dies away, a second
    bool AlignToVelocity = false;
    Curve SizeOverLifetime = Curve::Constant(1);
    Gradient ColorOverLifetime;
    std::vector<std::shared_ptr<Sprite>> Sprites;  // each particle shows one of them; none: a plain square
    std::shared_ptr<engine::Material> Material;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Simulate() override;

    void Begin();
    void Advance(float seconds);
    void RunEmission(float seconds);
    Particle MakeParticle() const;
    float UnitLength() const;
    void AddQuad(const Particle& particle, const Sprite* sprite);

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _time = 0;  // into the current cycle
    float _owed = 0;  // the fraction of a particle that Rate has earned so far
    Mesh _mesh;
};

}  // namespace engine
