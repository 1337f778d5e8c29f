/*
 * Converts between screen pixels and a transform's own plane. Points go inwards as a camera ray
 * that is met with the plane, and areas go outwards corner by corner. The overloads without a
 * camera look up the one of the nearest canvas and give an empty result when there is none.
 */
#include "engine/ui/screen_geometry.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Ref<Camera> CanvasCamera(const Transform& transform) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

std::optional<Vec2> RayToLocalPoint(const Transform& transform, const Ray& ray) {
    // Solves origin + t * direction = position + x * right + y * up, which never needs the z axis.
    const Mat4& toWorld = transform.LocalToWorld();
    const Vec3 right = toWorld[0];
    const Vec3 up = toWorld[1];
    const Vec3 offset = ray.Origin - Vec3(toWorld[3]);
    // Cramer's rule: the cross products cancel the unknown t, so a plane behind the ray's origin
    // counts too. With right (2, 0, 0), up (0, 2, 0), direction (0, 0, 1) and offset (6, 4, -5),
    // volume is 4 and the point is (12, 8) / 4 = (3, 2).
    const float volume = glm::dot(glm::cross(right, up), ray.Direction);
    // Turns away zero and also subnormal, infinite and NaN values, which would spoil the division.
    if (!std::isnormal(volume)) return std::nullopt;
    return Vec2(glm::dot(glm::cross(offset, up), ray.Direction), glm::dot(glm::cross(right, offset), ray.Direction)) /
           volume;
}

std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint, const Camera& camera) {
    return RayToLocalPoint(transform, camera.ScreenPointToRay(screenPoint));
}

std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint) {
    const Ref<Camera> camera = CanvasCamera(transform);
    return camera ? ScreenToLocalPoint(transform, screenPoint, *camera) : std::nullopt;
}

Rect ScreenBounds(const Transform& transform, const Rect& area) {
    const Ref<Camera> camera = CanvasCamera(transform);
    if (!camera) return {};
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // Rotation or perspective can make any corner the outermost, so two opposite ones would not
    // do.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = camera->WorldToScreenPoint(transform.TransformPoint({area.Min() + area.Size() * corner, 0}));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Rect ScreenBounds(const Transform& transform) {
    return ScreenBounds(transform, transform.LocalRect());
}

}  // namespace engine
