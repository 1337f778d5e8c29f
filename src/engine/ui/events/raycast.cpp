/*
 * Answers which objects lie under a screen point. Every sorted canvas with a usable camera turns
 * the point into a ray, and its graphics are tested against that ray, first by their own rectangle
 * and then by what lies above them in the scene. Hits gather in drawing order and are reversed at
 * the end, which puts the topmost first. GraphicRaycaster narrows that list to its own hits.
 */
#include "engine/ui/events/raycast.h"

#include <algorithm>
#include <functional>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_geometry.h"

namespace engine {
namespace {

bool Crosses(const Ray& ray, const Transform& transform, const Rect& area) {
    const std::optional<Vec2> point = RayToLocalPoint(transform, ray);
    return point && area.Contains(*point);
}

// Climbs from the hit object itself to the root. A disabled raycaster anywhere on the way rejects
// the hit, whereas masks count just as far as the object of the canvas that the graphic is sorted
// with.
bool PassesAncestors(const Ray& ray, SceneObject& hit, const Canvas& sortedAs) {
    bool masksApply = true;
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
        const Ref<GraphicRaycaster> raycaster = object->GetComponent<GraphicRaycaster>();
        if (raycaster && !raycaster->IsEnabled()) return false;
        const Ref<RectMask> mask = masksApply ? object->GetComponent<RectMask>() : nullptr;
        if (mask && mask->IsEnabled() && !Crosses(ray, object->GetTransform(), mask->Opening())) return false;
        // Cleared after the mask test above, so a mask on the canvas's own object still applies.
        if (object == &sortedAs.Object()) masksApply = false;
    }
    return CanvasGroup::AllAllow(hit, &CanvasGroup::BlocksRaycasts);
}

bool LooksAt(const Camera& camera, Vec2 screenPoint) {
    return camera.IsActiveAndEnabled() && !camera.TargetTexture &&
           Rect{0, 0, 1, 1}.Contains(camera.ScreenToViewportPoint({screenPoint, 0}));
}

}  // namespace

REGISTER_TYPE(GraphicRaycaster);

std::vector<RaycastHit> RaycastAll(Vec2 screenPoint, const SceneObject* related) {
    std::vector<RaycastHit> hits;
    for (const Ref<Canvas>& canvas : Canvas::AllSorted()) {
        if (related && !canvas->Object().IsWithin(*related) && !related->IsWithin(canvas->Object())) continue;
        const Ref<Camera> camera = canvas->GetCamera();
        if (!camera || !LooksAt(*camera, screenPoint)) continue;
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        const auto visit = [&](const Graphic& graphic) {
            // The rectangle goes first, since IsRaycastTarget may have to search components and
            // ancestors.
            if (!Crosses(ray, graphic.GetTransform(), graphic.HitRect()) || !graphic.IsRaycastTarget()) return;
            if (PassesAncestors(ray, graphic.Object(), *canvas)) hits.push_back({graphic.Object(), camera});
        };
        // By reference, which the function holds without allocating.
        canvas->Contents().ForEachGraphic(std::ref(visit));
    }
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Ref<SceneObject>> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    std::vector<Ref<SceneObject>> objects;
    for (const RaycastHit& hit : RaycastAll(screenPoint, &Object())) {
        // A related canvas may lie above this object and so bring hits from outside it, and a
        // nested raycaster claims those beneath itself; both drop out here.
        if (hit.Object->GetComponentInParent<GraphicRaycaster>() == this) objects.push_back(hit.Object);
    }
    return objects;
}

}  // namespace engine
