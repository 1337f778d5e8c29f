/*
 * Turns changes to a transform into tweens by pairing its getters and setters with TweenValue,
 * TweenPunch and TweenProgress. The Property constants name each pair, and a few templates and
 * helpers build whole-vector, single-axis and punch tweens from them, which the public functions
 * merely select. The functions that run later hold the transform by reference. That is sound only
 * because the transform is also passed as the target, after whose end they are no longer called.
 */
#include "engine/anim/tween_shortcuts.h"

#include "engine/scene/transform.h"

namespace engine {
namespace {

// A vector that a transform lets callers read and write.
template <class V>
struct Property {
    V (Transform::*Get)() const;
    void (Transform::*Set)(V);
};

constexpr Property<Vec3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec2> AnchoredPosition{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Property<Vec3> Scale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Vec2> SizeDelta{&Transform::SizeDelta, &Transform::SetSizeDelta};
constexpr Property<Vec3> Angles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

template <class V>
Tween TweenWhole(Transform& transform, Property<V> property, V to, float seconds) {
    return TweenValue(transform, std::bind_front(property.Get, &transform), std::bind_front(property.Set, &transform),
                      to, seconds);
}

// Tweens one component as a plain number, where axis 0 is x and 1 is y.
template <class V>
Tween TweenAxis(Transform& transform, Property<V> property, int axis, float to, float seconds) {
    const auto get = [=, &transform] { return (transform.*property.Get)()[axis]; };
    const auto set = [=, &transform](float value) {
        // The vector is read afresh at each step, so the other components keep what anyone else
        // has written meanwhile. That lets an x tween and a y tween of the same property run side
        // by side.
        V whole = (transform.*property.Get)();
        whole[axis] = value;
        (transform.*property.Set)(whole);
    };
    return TweenValue(transform, get, set, to, seconds);
}

// Adds to the value of the moment instead of setting one worked out from the start. With a punch
// of 10 along y, changes of 0.4 and 0.6 move y by 4 and then by 6.
Tween Punch(Transform& transform, Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPunch(transform, seconds, vibrato, elasticity, [=, &transform](float change) {
        (transform.*property.Set)((transform.*property.Get)() + punch * change);
    });
}

Vec3 TurnTowards(Vec3 from, Vec3 degrees, RotateMode mode) {
    if (mode == RotateMode::Add) return degrees;
    const Vec3 turn = degrees - from;
    // Takes whole turns off each axis by itself, leaving at most 180 degrees either way. From 350
    // to 10 the plain difference is -340, which rounds to -1 turn and becomes 20. Exactly half a
    // turn rounds to 0 turns and keeps its direction.
    return mode == RotateMode::Full ? turn : turn - 360.0f * glm::roundEven(turn / 360.0f);
}

}  // namespace

Tween TweenMove(Transform& transform, Vec3 to, float seconds) {
    return TweenWhole(transform, WorldPosition, to, seconds);
}

Tween TweenLocalMove(Transform& transform, Vec3 to, float seconds) {
    return TweenWhole(transform, LocalPosition, to, seconds);
}

Tween TweenAnchoredMove(Transform& transform, Vec2 to, float seconds) {
    return TweenWhole(transform, AnchoredPosition, to, seconds);
}

Tween TweenAnchoredMove3D(Transform& transform, Vec3 to, float seconds) {
    const auto get = [&transform] { return Vec3(transform.AnchoredPosition(), transform.LocalPosition().z); };
    const auto set = [&transform](Vec3 position) {
        // Only z is meant to change here, so the present local x and y go back in with it. The
        // anchored position is set afterwards and takes just x and y of the vector.
        transform.SetLocalPosition({Vec2(transform.LocalPosition()), position.z});
        transform.SetAnchoredPosition(position);
    };
    return TweenValue(transform, get, set, to, seconds);
}

Tween TweenAnchoredMoveX(Transform& transform, float to, float seconds) {
    return TweenAxis(transform, AnchoredPosition, 0, to, seconds);
}

Tween TweenAnchoredMoveY(Transform& transform, float to, float seconds) {
    return TweenAxis(transform, AnchoredPosition, 1, to, seconds);
}

Tween TweenScale(Transform& transform, Vec3 to, float seconds) {
    return TweenWhole(transform, Scale, to, seconds);
}

Tween TweenScale(Transform& transform, float to, float seconds) {
    return TweenScale(transform, Vec3(to), seconds);
}

Tween TweenScaleX(Transform& transform, float to, float seconds) {
    return TweenAxis(transform, Scale, 0, to, seconds);
}

Tween TweenScaleY(Transform& transform, float to, float seconds) {
    return TweenAxis(transform, Scale, 1, to, seconds);
}

Tween TweenSizeDelta(Transform& transform, Vec2 to, float seconds) {
    return TweenWhole(transform, SizeDelta, to, seconds);
}

Tween TweenLocalRotate(Transform& transform, Vec3 degrees, float seconds, RotateMode mode) {
    // Shared by the two functions below: one fills it in when the tween starts, the other reads it
    // at each step.
    const auto from = std::make_shared<Vec3>();
    const auto apply = [=, &transform](float progress) {
        // Works from the stored start and never reads the angles back, so it does not matter in
        // what form the transform returns them. From 350 to 10 by the shortest way passes 360
        // halfway and ends on 370.
        transform.SetLocalEulerAngles(*from + TurnTowards(*from, degrees, mode) * progress);
    };
    return TweenProgress(transform, seconds, apply, [from, &transform] { *from = transform.LocalEulerAngles(); });
}

Tween TweenPunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, WorldPosition, punch, seconds, vibrato, elasticity);
}

Tween TweenPunchLocalPosition(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, LocalPosition, punch, seconds, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied with it: 0.2 takes a scale of 1 up to 1.2, and
// one of 2 up to 2.2.
Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, Scale, punch, seconds, vibrato, elasticity);
}

// With 15 degrees, 5 swings and an elasticity of 1, the turning points are 15, -12, 9 and -6
// degrees from rest.
Tween TweenPunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(transform, Angles, degrees, seconds, vibrato, elasticity);
}

}  // namespace engine
