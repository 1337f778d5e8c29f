#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Transform;
struct Ray;

// Where a ray meets the plane of a rectangle, in the rectangle's own space. The z scale does not matter. Empty when the
// plane is seen edge on, or the rectangle is scaled to nothing.
std::optional<Vec2> RayToLocalPoint(const Transform& transform, const Ray& ray);
// The same for the ray through a screen point.
std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint, const Camera& camera);
// The same through the camera of the transform's canvas; also empty without one.
std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint);

// The box in screen pixels around an area of the transform's own space, or around its rectangle, as the camera of its
// canvas sees it. It has no size if there is no such camera.
Rect ScreenBounds(const Transform& transform, const Rect& area);
Rect ScreenBounds(const Transform& transform);

}  // namespace engine
