#pragma once

#include <vector>

#include "game/board/cells/slot_drag_events.h"
#include "game/board/hints/hand_controller.h"

namespace engine {
class Camera;
class GraphicRaycaster;
}  // namespace engine

namespace game {

// The hand of automatic merging. What it acts out really happens: the board gets the pointer events that a finger would
// send. It stays in sight between gestures, and glides from one to the next.
class AutoHandController : public AHandController {
public:
    void Describe(Fields& f) override;

    // Also ends a drag that is under way.
    void CancelRunningSequence() override;

    // Off for a drag during which the HUD must show the bin.
    bool SuppressButtonSwitching = true;

private:
    void ExecuteDragGuide(const Sequence& guide, Vec3 startPos, Vec3 targetPos) override;
    void ExecuteTapGuide(const Sequence& guide, Vec3 targetPos) override;
    void AppendApproach(const Sequence& guide, Vec3 position);

    void OnTapped() override;
    void OnDragBegun() override;
    void OnDragMoved() override;
    void OnReleased() override;

    // Those of the main buttons and of the board: windows are never in the hand's way.
    std::vector<Ref<GraphicRaycaster>> Raycasters() const;
    AutoHandPointerEventData GetPointerEventData() const;
    static Ref<SceneObject> GetPointerTarget(const PointerEventData& data);

    Ref<Camera> _camera;
    Ref<SlotDragEvents> _targetSlot;
};

}  // namespace game
