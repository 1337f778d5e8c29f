#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

// Moves that home in on a target which may itself be moving. The moving transform is the tween's target; if the one
// that it is heading for is destroyed, it goes on to where that last was.
// The additive punches are in engine/anim/tween_shortcuts.h, the fade of a text in engine/ui/ui_tweens.h.

namespace engine {
class Transform;
}

namespace framework {

Tween TweenMoveTo(Transform& mover, const Transform& target, float seconds);
// Onto a point of the target's own space.
Tween TweenMoveTo(Transform& mover, const Transform& target, Vec3 localOffset, float seconds);
// In an arc that stands `amplitude` off the way at its middle, square to both the way and `forward`.
Tween TweenMoveParabola(Transform& mover, const Transform& target, Vec3 localOffset, Vec3 forward, float amplitude,
                        float seconds);

}  // namespace framework
