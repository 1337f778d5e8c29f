/*
 * Relays a drag gesture to the subject set by AssignDragSubject and decides on release whether it
 * was a drop on the target. Begin and move events go on unchanged. The end event is rewritten
 * first, and the outcome signal goes out between that rewrite and the subject's own OnEndDrag.
 */
#include "game/hud/tutorial/tutorial_drag_helper.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycast.h"
#include "game/hud/widgets/raycast_extension.h"

namespace game {

REGISTER_TYPE(TutorialDragHelper);

void TutorialDragHelper::AssignDragSubject(const Ref<SceneObject>& subject, const Ref<SceneObject>& target) {
    _dragSubject = subject;
    _dragTarget = target;
}

void TutorialDragHelper::OnBeginDrag(PointerEventData& data) {
    EventSystem::Execute(_dragSubject, &IDragHandler::OnBeginDrag, data);
}

void TutorialDragHelper::OnDrag(PointerEventData& data) {
    EventSystem::Execute(_dragSubject, &IDragHandler::OnDrag, data);
}

void TutorialDragHelper::OnEndDrag(PointerEventData& data) {
    // Whatever lay under the pointer is forgotten, so the subject can only learn of the assigned
    // target or of nothing.
    data.Hovered.clear();
    if (IsOverTarget(data.Position)) {
        data.Hovered.push_back(_dragTarget);
        OnDragSuccess.Dispatch();
    } else {
        // A press at (100, 200) released at (400, 300) off the target reaches the subject as a
        // release at (100, 200) over nothing.
        data.Position = data.PressPosition;
        OnDragFailed.Dispatch();
    }
    EventSystem::Execute(_dragSubject, &IDragHandler::OnEndDrag, data);
}

bool TutorialDragHelper::IsOverTarget(Vec2 screenPoint) const {
    // The target's own raycaster sees through the tutorial, which is on another canvas.
    const Ref<GraphicRaycaster> raycaster =
        _dragTarget ? _dragTarget->GetComponentInParent<GraphicRaycaster>() : nullptr;
    // With no target, or one outside a raycaster, each release counts as failed.
    if (!raycaster) return false;
    // Any stretch of the track will do, not just the one that the hand points at.
    const Ref<SceneObject> wanted = RaycastExtension::Resolve(_dragTarget);
    return std::ranges::any_of(raycaster->Raycast(screenPoint),
                               [&](const Ref<SceneObject>& hit) { return RaycastExtension::Resolve(hit) == wanted; });
}

}  // namespace game
