#pragma once

#include "engine/anim/tween.h"

// Tweens of a transform, which is their target. Each starts from the value that it finds when its delay is over.
// For colours, fades, fills and text, see engine/ui/ui_tweens.h.
namespace engine {

class Transform;

// In world space.
Tween TweenMove(Transform& transform, Vec3 to, float seconds);
Tween TweenLocalMove(Transform& transform, Vec3 to, float seconds);
Tween TweenAnchoredMove(Transform& transform, Vec2 to, float seconds);
// With the local z as the third component.
Tween TweenAnchoredMove3D(Transform& transform, Vec3 to, float seconds);
// These leave the other axis alone.
Tween TweenAnchoredMoveX(Transform& transform, float to, float seconds);
Tween TweenAnchoredMoveY(Transform& transform, float to, float seconds);

Tween TweenScale(Transform& transform, Vec3 to, float seconds);
Tween TweenScale(Transform& transform, float to, float seconds);
Tween TweenScaleX(Transform& transform, float to, float seconds);
Tween TweenScaleY(Transform& transform, float to, float seconds);
Tween TweenSizeDelta(Transform& transform, Vec2 to, float seconds);

enum class RotateMode {
    Shortest,  // to the given angles, by half a turn at most
    Full,      // to the given angles as they are written, so 720 turns twice
    Add,       // by the given angles
};
BOOST_DESCRIBE_ENUM(RotateMode, Shortest, Full, Add)

Tween TweenLocalRotate(Transform& transform, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

// All additive; see TweenPunch.
Tween TweenPunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchLocalPosition(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace engine
