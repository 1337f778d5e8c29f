#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_events.h"
#include "game/prelude.h"

namespace game {

// Lies over the thing that a tutorial wants dragged, and passes the gesture on to it. A drop on the target goes
// through; any other puts the thing back.
class TutorialDragHelper : public Component, public IDragHandler {
public:
    // Either is raised just before the subject hears of the drop.
    Signal<> OnDragSuccess;
    Signal<> OnDragFailed;

    void AssignDragSubject(const Ref<SceneObject>& subject, const Ref<SceneObject>& target);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    bool IsOverTarget(Vec2 screenPoint) const;

    Ref<SceneObject> _dragSubject;
    Ref<SceneObject> _dragTarget;
};

}  // namespace game
