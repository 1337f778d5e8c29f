/*
 * Shakes a transform by a fading sine offset in x, y and roll, driven by a tween. Each step adds
 * only the change since the one before, so the transform's other movements are kept.
 */
#include "engine/anim/camera_shaker.h"

#include "engine/anim/tween.h"
#include "engine/core/methods.h"
#include "engine/core/random.h"

namespace engine {

REGISTER_TYPE(CameraShaker);

void CameraShaker::Describe(Fields& f) {
    f("Target", _target)("Strength", _strength)("Roll", _roll)("Seconds", _seconds)("Frequency", _frequency);
}

void CameraShaker::DescribeMethods(Methods& m) {
    m("Shake", this, &CameraShaker::Shake);
}

void CameraShaker::Shake() {
    Transform& target = _target ? *_target : GetTransform();
    // x, y and roll swing at different rates, so that the movement does not look like a line or a circle.
    const Vec3 sweep = Vec3(1, 1.31f, 0.77f) * (2 * Pi * _frequency * _seconds);
    const Vec3 phase = Random::Shared().InsideUnitSphere() * Pi;
    const Vec3 reach(_strength, _roll);

    const auto apply = [=, &target, last = Vec3(0)](float progress) mutable {
        // The fade is a quarter halfway and 0 at the end, where the changes add up to nothing.
        const Vec3 offset = reach * glm::sin(phase + sweep * progress) * ((1 - progress) * (1 - progress));
        const Vec3 change = offset - std::exchange(last, offset);
        target.SetAnchoredPosition(target.AnchoredPosition() + Vec2(change));
        target.SetLocalEulerAngles(target.LocalEulerAngles() + Vec3(0, 0, change.z));
    };
    // The fade is already in the offset; another ease would bend the rate of the swings.
    TweenProgress(target, _seconds, apply).SetEase(Ease::Linear);
}

}  // namespace engine
