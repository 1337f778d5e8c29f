/*
 * Lets a guiding hand act as a pointer. Guides are built as sequences of approach and gesture; at
 * each tap, press, move and release the hand casts rays from its own screen position and passes
 * the event on. The cell it drags is held from OnDragBegun until OnReleased or
 * CancelRunningSequence, and without one, moves and releases do nothing.
 */
#include "game/board/hints/auto_hand_controller.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycast.h"
#include "game/hud/widgets/raycast_extension.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(AutoHandController);

void AutoHandController::Describe(Fields& f) {
    AHandController::Describe(f);
    f.Required("Camera", _camera);
}

void AutoHandController::CancelRunningSequence() {
    // A gesture cut off drops nothing where the hand happens to be: what it held goes back to its cell.
    if (const Ref<SlotDragEvents> slot = std::exchange(_targetSlot, nullptr); slot && slot->IsBeingDragged()) {
        SlotDragEvents::CancelDrag();
    }
    AHandController::CancelRunningSequence();
    // Copied into each event that GetPointerEventData builds from here on.
    SuppressButtonSwitching = true;
}

void AutoHandController::ExecuteDragGuide(const Sequence& guide, Vec3 startPos, Vec3 targetPos) {
    AppendApproach(guide, startPos);
    guide.Append(Drag(targetPos));
}

void AutoHandController::ExecuteTapGuide(const Sequence& guide, Vec3 targetPos) {
    AppendApproach(guide, targetPos);
    guide.Append(SingleTap());
}

// A hidden hand makes its entrance at the position, a visible one moves there, and one already
// within 0.001 of it gets no step at all. This is decided while the guide is being built, not when
// it plays.
void AutoHandController::AppendApproach(const Sequence& guide, Vec3 position) {
    constexpr float SameSpot = 0.001f;
    if (!IsCurrentlyVisible()) {
        AppendEntrance(guide, position);
    } else if (glm::distance(GetTransform().Position(), position) > SameSpot) {
        guide.Append(MoveToPos(position)).Join(MoveToStartPos());
    }
}

void AutoHandController::OnTapped() {
    AutoHandPointerEventData data = GetPointerEventData();
    EventSystem::Execute(GetPointerTarget(data), &IPointerClickHandler::OnPointerClick, data);
}

void AutoHandController::OnDragBegun() {
    AutoHandPointerEventData data = GetPointerEventData();
    const Ref<SceneObject> target = GetPointerTarget(data);
    // A drag of the player's is not the hand's to move or to end.
    if (!target || SlotDragEvents::IsDragInProgress()) return;
    // Empty if the target is not a draggable cell; OnDragMoved and OnReleased then have nothing to
    // act on.
    _targetSlot = target->GetComponent<SlotDragEvents>();
    EventSystem::Execute(target, &IDragHandler::OnBeginDrag, data);
}

void AutoHandController::OnDragMoved() {
    if (!_targetSlot) return;
    AutoHandPointerEventData data = GetPointerEventData();
    // Goes to the cell where the drag began, wherever the hand is now; what lies under it is told
    // by Hovered.
    EventSystem::Execute(_targetSlot->Object(), &IDragHandler::OnDrag, data);
}

void AutoHandController::OnReleased() {
    // Let go before the drag ends, so that a cancel during OnEndDrag finds nothing held.
    const Ref<SlotDragEvents> slot = std::exchange(_targetSlot, nullptr);
    if (!slot) return;
    AutoHandPointerEventData data = GetPointerEventData();
    // Directly, so that the drag also ends on a board that has just been hidden.
    slot->OnEndDrag(data);
}

std::vector<Ref<GraphicRaycaster>> AutoHandController::Raycasters() const {
    const Ref<SceneObject> buttons = GameMode::Current() ? GameMode::Current()->MainButtons() : nullptr;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    // The main buttons come first, so that their hits lead Hovered and win in GetPointerTarget.
    if (buttons) raycasters.push_back(buttons->GetComponent<GraphicRaycaster>());
    raycasters.push_back(GetComponentInParent<GraphicRaycaster>());
    // Either lookup may have found no raycaster, and GetPointerEventData uses each entry
    // unchecked.
    std::erase_if(raycasters, [](const Ref<GraphicRaycaster>& raycaster) { return !raycaster; });
    return raycasters;
}

AutoHandPointerEventData AutoHandController::GetPointerEventData() const {
    AutoHandPointerEventData data;
    data.SuppressButtonSwitching = SuppressButtonSwitching;
    data.Position = _camera->WorldToScreenPoint(GetTransform().Position());
    data.PressCamera = _camera;
    for (const Ref<GraphicRaycaster>& raycaster : Raycasters()) {
        for (const Ref<SceneObject>& hit : raycaster->Raycast(data.Position)) data.Hovered.push_back(hit);
    }
    // As under a finger, what the topmost object is a part of counts too: the track is hit by its zones.
    Ref<SceneObject> whole = data.Hovered.empty() ? nullptr : data.Hovered.front()->Parent();
    // Only the first hit's ancestors are added, after all direct hits. If the hits are a zone and
    // a panel, and the zone is part of a track, the order is zone, panel, track.
    // SlotInteractionManager tries its drop targets in that order.
    for (; whole; whole = whole->Parent()) data.Hovered.push_back(whole);
    return data;
}

Ref<SceneObject> AutoHandController::GetPointerTarget(const PointerEventData& data) {
    if (data.Hovered.empty()) return nullptr;
    // A hit object may name another one to receive its events.
    const Ref<RaycastExtension> extension = data.Hovered.front()->GetComponent<RaycastExtension>();
    return extension ? extension->TargetSceneObject : data.Hovered.front();
}

}  // namespace game
