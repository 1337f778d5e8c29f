/*
 * Runs the stars from a list that is built once on waking. Show and Hide both switch the stars off
 * and reset the counters. After the start delay, each update may reveal a star, draws the glow of
 * the revealed ones towards 1, and then runs the pulses. These come last, so during a pulse their
 * glow replaces the fading one.
 */
#include "fx/visuals/star_animation.h"

#include "engine/core/methods.h"
#include "engine/render/sprite_renderer.h"
#include "fx/core/registration.h"
#include "fx/core/resources.h"

namespace fx {
namespace {

constexpr float RevealFlash = 2.5f;
constexpr int FramesToFirstPulse = 30;
constexpr int FramesBetweenStars = 10;

}  // namespace

REGISTER_FX_TYPE(StarAnimation);

float StarAnimation::Star::Glow() const {
    return OwnMaterial->GetColor("_Color").A;
}

void StarAnimation::Star::SetGlow(float alpha) const {
    OwnMaterial->SetColor("_Color", Color::White().WithA(alpha));
}

void StarAnimation::Describe(Fields& f) {
    f("speed", _speed)("sprites", _sprites)("_StartDelay", _startDelay);
    f("_DefaultScale", _defaultScale)("_OffsetScale", _offsetScale);
}

void StarAnimation::DescribeMethods(Methods& m) {
    m("Show", this, &StarAnimation::Show)("Hide", this, &StarAnimation::Hide);
}

void StarAnimation::Awake() {
    for (const Ref<SpriteRenderer>& sprite : _sprites) {
        // Each star needs a material to itself, as SetGlow writes into it and would otherwise
        // change everything that shares it.
        sprite->Material = sprite->Material ? sprite->Material->Clone() : MakeMaterial("Sprites/Default");
        _stars.push_back({sprite, sprite->Material});
    }
}

void StarAnimation::Show() {
    _showing = true;
    _frames = 0;
    _startDelayLeft = _startDelay;
    Reset();
}

void StarAnimation::Hide() {
    _showing = false;
    Reset();
}

void StarAnimation::Reset() {
    _revealed = 0;
    for (int index = 0; Star & star : _stars) {
        star.Renderer->SetEnabled(false);
        // The first star waits 30 updates for its pulse, the second 40, the third 50. The other
        // timings go back to their defaults.
        star.Timing = {.CurrentDelay = FramesToFirstPulse + FramesBetweenStars * index++};
    }
}

void StarAnimation::Update() {
    _startDelayLeft -= engine::Time::Delta();
    if (_startDelayLeft >= 0 || !_showing) return;

    RevealNext();
    // Halves the distance to 1. A star revealed in this same update goes from 2.5 straight to
    // 1.75, and to 1.375 in the next.
    for (const Star& star : std::span(_stars).first(_revealed)) star.SetGlow((star.Glow() + 1) / 2);
    // Stars still hidden are counted too, so that the waits run down together and the gaps between
    // pulses stay.
    for (Star& star : _stars) Pulse(star);
}

void StarAnimation::RevealNext() {
    // At a speed of 5, five updates pass and the sixth reveals a star.
    if (_revealed == _stars.size() || _frames++ < _speed) return;
    _frames = 0;
    const Star& star = _stars[_revealed++];
    star.Renderer->SetEnabled(true);
    star.SetGlow(RevealFlash);
}

void StarAnimation::Pulse(Star& star) const {
    DelayTime& timing = star.Timing;
    if (timing.CurrentDelay > 0) {
        --timing.CurrentDelay;
        return;
    }
    // Rises from 0 to about 1 at half time and falls back. It is worked out before the counter is
    // reset, so the last frame of a pulse leaves the star close to its default scale for the wait.
    const float swell = std::sin(3.14f * static_cast<float>(timing.CurrentTime) / static_cast<float>(timing.Time));
    if (timing.CurrentTime == timing.Time) {
        timing.CurrentTime = 0;
        timing.CurrentDelay = timing.Delay;
    }
    ++timing.CurrentTime;
    star.Renderer->GetTransform().SetLocalScale({Vec2(_defaultScale + swell * _offsetScale), 0});
    star.SetGlow(1 + swell);
}

}  // namespace fx
