/*
 * Simulates and draws short-lived sprites. Each Simulate goes through Advance, which ages and
 * moves the living particles, removes the expired ones and then lets RunEmission add new ones
 * through Emit and MakeParticle. Begin resets the cycle and may run the same steps ahead of time.
 * Draw turns the particles into quads in `_mesh` and hands them to the draw list in batches of one
 * texture. With WorldSpace, positions and velocities are converted once at birth; otherwise the
 * object's matrix is applied at drawing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A source of their own, so that what is on the screen never changes the luck of the game.
PerRun<Random> chance;

float Pick(const Vec2& range) {
    return chance->Range(range.x, range.y);
}

std::size_t PickIndex(std::size_t count) {
    return chance->Range(0, static_cast<int>(count));
}

Vec2 Heading(float degrees) {
    // 0 degrees gives (1, 0), 90 gives (0, 1).
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Calls `visit` with every particle system on the object and below it.
template <class Visit>
void ForEachSystem(const SceneObject& root, const Visit& visit) {
    if (const auto system = root.GetComponent<ParticleSystem>()) visit(*system);
    for (const auto& child : root.ChildList()) ForEachSystem(*child, visit);
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Burst::Describe(Fields& f) {
    f("Time", Time)("Count", Count);
}

void ParticleSystem::Describe(Fields& f) {
    Renderer::Describe(f);
    f("PlayOnEnable", PlayOnEnable)("Looping", Looping)("Prewarm", Prewarm)("Duration", Duration);
    f("Rate", Rate)("Bursts", Bursts)("MaxParticles", MaxParticles);
    f("WorldSpace", WorldSpace)("UnscaledTime", UnscaledTime);
    f("Box", Box)("Radius", Radius)("Direction", Direction)("Spread", Spread);
    f("Lifetime", Lifetime)("Speed", Speed)("Size", Size)("Rotation", Rotation)("Spin", Spin)("Tumble", Tumble);
    f("StartColor", StartColor)("Palette", Palette);
    f("Gravity", Gravity)("Drag", Drag)("AlignToVelocity", AlignToVelocity);
    f("SizeOverLifetime", SizeOverLifetime)("ColorOverLifetime", ColorOverLifetime);
    f("Sprites", Sprites)("Material", Material);
}

void ParticleSystem::DescribeMethods(Methods& m) {
    m("PlayParticles", this, &ParticleSystem::Play)("StopParticles", this, &ParticleSystem::Stop);
    m("EmitParticles", this, &ParticleSystem::Emit);
}

void ParticleSystem::Check() const {
    Require(Duration > 0, "Duration must be above 0");
    Require(Lifetime.x > 0 && Lifetime.y > 0, "Lifetime must be above 0");
    for (const Burst& burst : Bursts) {
        // A burst exactly at Duration is allowed, since RunEmission includes the end of the cycle.
        Require(burst.Time >= 0 && burst.Time <= Duration, "a burst must come within Duration");
    }
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Simulate goes on moving and expiring the particles that are left.
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsAlive() {
    bool isAlive = false;
    ForEachSystem(Object(),
                  [&](const ParticleSystem& system) { isAlive |= system._isEmitting || !system._particles.empty(); });
    return isAlive;
}

void ParticleSystem::Emit(int count) {
    // With 195 alive and MaxParticles 200, a request for 10 adds 5. If the limit was lowered below
    // the living count, the result is negative and the loop adds none.
    count = std::min(count, MaxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) _particles.push_back(MakeParticle());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // A loop that is only hidden goes on when it is shown again.
    if (!Looping || !Object().IsActiveInHierarchy()) _isEmitting = false;
    // A loop that keeps emitting still comes back with no particles.
    _particles.clear();
}

void ParticleSystem::Simulate() {
    Advance(UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Begin() {
    // Also reached by OnEnable for a loop that was only hidden: it keeps its place in the cycle
    // and is not prewarmed again.
    if (_isEmitting) return;
    _isEmitting = true;
    _time = 0;
    _owed = 0;
    if (!Prewarm) return;
    constexpr int Steps = 30;
    // The steps add up to the longest lifetime: with Lifetime 1 to 3, thirty steps of 0.1 s.
    // `_isEmitting` must be set by now, or RunEmission would add nothing.
    for (int step = 0; step < Steps; ++step) Advance(std::max(Lifetime.x, Lifetime.y) / Steps);
}

void ParticleSystem::Advance(float seconds) {
    if (!_particles.empty()) {
        // Gravity is scaled to the particles' space but not turned with the object.
        const Vec3 pull = Vec3(Gravity, 0) * UnitLength() * seconds;
        // Exponential decay makes the loss independent of the frame rate: two steps of 0.1 s keep
        // the same share as one of 0.2 s.
        const float speedKept = std::exp(-Drag * seconds);
        for (Particle& particle : _particles) {
            particle.Age += seconds;
            particle.Velocity = particle.Velocity * speedKept + pull;
            particle.Position += particle.Velocity * seconds;
            particle.Rotation += particle.Spin * seconds;
        }
        // Expired particles go before emission, so that their places under MaxParticles are free
        // for new ones, and those are not moved in the step that makes them.
        std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    }
    RunEmission(seconds);
}

void ParticleSystem::RunEmission(float seconds) {
    constexpr float ShortestCycle = 0.01f;
    // Duration can be changed after Check; a looping cycle of length 0 would use up no time and
    // the loop below would never end.
    const float cycle = std::max(Duration, ShortestCycle);
    // A long frame may span the end of a cycle; no burst is lost to it.
    while (_isEmitting && seconds > 0) {
        // With a cycle of 1, `_time` 0.9 and a step of 0.3, the first pass covers 0.9 to 1 and the
        // second 0 to 0.2.
        const bool endsCycle = seconds >= cycle - _time;
        const float until = endsCycle ? cycle : _time + seconds;
        for (const Burst& burst : Bursts) {
            // The span includes its start but not its end, so a burst on the border of two steps
            // fires once, in the later one. The last span of a cycle has no later one and takes
            // its end too.
            if (burst.Time >= _time && (burst.Time < until || endsCycle)) Emit(burst.Count);
        }
        // At Rate 30 and steps of 0.016 s the debt grows to 0.48, 0.96, then 1.44: one particle
        // comes out and 0.44 stays. Whole particles are deducted even when Emit has no room, so a
        // full system builds up no backlog.
        _owed += Rate * (until - _time);
        const float whole = std::floor(_owed);
        _owed -= whole;
        Emit(static_cast<int>(whole));

        seconds = endsCycle ? seconds - (cycle - _time) : 0;
        _time = endsCycle ? 0 : until;
        if (endsCycle && !Looping) _isEmitting = false;
    }
}

Particle ParticleSystem::MakeParticle() const {
    const Vec2 heading = Heading(Direction + Pick({-Spread / 2, Spread / 2}));
    const Vec2 inBox{Pick({-Box.x / 2, Box.x / 2}), Pick({-Box.y / 2, Box.y / 2})};
    // The start is shifted along the same heading as the velocity, so particles fly straight out
    // from their point in the box.
    Particle particle{.Position = Vec3(inBox + heading * Pick(Radius), 0),
                      .Velocity = Vec3(heading * Pick(Speed), 0),
                      .StartColor = Palette.empty() ? StartColor : StartColor * Palette[PickIndex(Palette.size())],
                      .Size = Pick(Size) * UnitLength(),
                      .Lifetime = Pick(Lifetime),
                      .Rotation = Pick(Rotation),
                      .Spin = Pick(Spin),
                      .Tumble = Pick(Tumble),
                      .SpriteIndex = PickIndex(Sprites.size())};
    if (WorldSpace) {
        const Mat4& toWorld = GetTransform().LocalToWorld();
        particle.Position = toWorld * Vec4(particle.Position, 1);
        // The 0 in w leaves out the object's translation, which must move a point but not a
        // velocity.
        particle.Velocity = toWorld * Vec4(particle.Velocity, 0);
    }
    return particle;
}

// One of the object's own units, in the space that the particles live in.
float ParticleSystem::UnitLength() const {
    // Column 0 is where the object's x axis ends up, so its length is the scale along x.
    return WorldSpace ? glm::length(Vec3(GetTransform().LocalToWorld()[0])) : 1;
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Mat4 toWorld = WorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    Texture* texture = nullptr;
    const auto flush = [&] {
        list.Add(_mesh, toWorld, texture, Material.get());
        _mesh.Clear();
    };
    constexpr std::size_t MostVertices = 60000;
    for (const Particle& particle : _particles) {
        // Sprites may have shrunk since the particle was born; the remainder keeps the index
        // valid: 4 of 3 sprites shows number 1.
        const Sprite* sprite = Sprites.empty() ? nullptr : Sprites[particle.SpriteIndex % Sprites.size()].get();
        Texture* needed = sprite ? sprite->Texture.get() : nullptr;
        // The old batch must leave before a quad with another texture joins it. The limit keeps a
        // batch at 60004 vertices or fewer, within the reach of 16-bit indices.
        if (needed != texture || _mesh.Vertices.size() > MostVertices) flush();
        texture = needed;
        AddQuad(particle, sprite);
    }
    flush();
}

void ParticleSystem::AddQuad(const Particle& particle, const Sprite* sprite) {
    const float life = particle.Lifetime > 0 ? particle.Age / particle.Lifetime : 1;
    Vec2 size(particle.Size * SizeOverLifetime.Evaluate(life));
    // Size is the width, and the height follows the sprite's shape: a 64 by 32 sprite at size 10
    // is 10 by 5.
    if (sprite) size.y *= sprite->Size.y / sprite->Size.x;
    // Seen from the front, a turning quad narrows by the cosine: at Tumble 1 it is edge-on after
    // 0.25 s and mirrored after 0.5 s.
    size.x *= std::cos(particle.Tumble * particle.Age * 2 * Pi);

    float degrees = particle.Rotation;
    if (AlignToVelocity) degrees += glm::degrees(std::atan2(particle.Velocity.y, particle.Velocity.x));
    const Vec2 right = Heading(degrees);
    const Vec2 up(-right.y, right.x);

    // Puts the pivot at the origin, so that the turn below goes round it and Position places it.
    const Vec2 corner = -size * (sprite ? sprite->Pivot : Vec2(0.5f));
    _mesh.AddQuad({corner.x, corner.y, size.x, size.y}, sprite ? sprite->Uv : Rect{0, 0, 1, 1},
                  Color32(particle.StartColor * ColorOverLifetime.Evaluate(life)));
    // Just the four corners added above are still unplaced; earlier quads of the batch already
    // have their final positions.
    for (Vertex& vertex : std::span(_mesh.Vertices).last(4)) {
        vertex.Position = particle.Position + Vec3(right * vertex.Position.x + up * vertex.Position.y, 0);
    }
}

}  // namespace engine
