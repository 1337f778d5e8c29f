#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/prelude.h"

// Short cuts for canvas groups, images and particles. For a rectangle on screen, see engine/ui/screen_geometry.h.

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

namespace framework {

// A hidden group also lets touches through. These two end the group's tweens, and switch its touches at once.
void SetVisible(CanvasGroup& group, bool visible);
void SetVisible(CanvasGroup& group, bool visible, float seconds, Ease ease);
// For sequences: leaves other tweens alone, and switches the touches when the fade starts.
Tween TweenVisible(CanvasGroup& group, bool visible, float seconds, Ease ease);

// Without a sprite the image is disabled, instead of showing a plain rectangle.
void SetSpriteOrHide(Image& image, std::shared_ptr<Sprite> sprite);

// The position in the space of the nearest canvas; zero outside any.
Vec3 GetCanvasPosition(const Transform& transform);

// Spreads the particles evenly over that many scaled seconds; the last frame's share is left out.
Routine EmitParticlesOverTime(Ref<ParticleSystem> system, int count, float seconds);

}  // namespace framework
