/*
 * Turns pointer gestures on single cells into three global signals, with one static reference to
 * the dragged cell as the shared state. OnBeginDrag claims that reference, and the later handlers
 * do nothing unless it still names their own cell. Both a normal release and CancelDrag finish
 * through EndDrag.
 */
#include "game/board/cells/slot_drag_events.h"

#include "engine/core/type_registry.h"
#include "engine/ui/screen_geometry.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_item.h"

namespace game {

REGISTER_TYPE(SlotDragEvents);

void SlotDragEvents::RemoveListeners(const Tracked* owner) {
    OnDragStart.RemoveAll(owner);
    OnDragContinue.RemoveAll(owner);
    OnDragEnd.RemoveAll(owner);
}

void SlotDragEvents::CancelDrag() {
    if (!IsDragInProgress()) return;
    PointerEventData nowhere;
    // A position at minus infinity lies over no cell. EndDrag is called directly because OnEndDrag
    // would clamp the position back into the board.
    nowhere.Position = Vec2(-std::numeric_limits<float>::infinity());
    EndDrag(nowhere);
}

void SlotDragEvents::ClampEventDataPosition(PointerEventData& data) {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode || !mode->SlotManager() || !mode->SlotManager()->DragClampArea()) return;
    const Rect area = ScreenBounds(*mode->SlotManager()->DragClampArea());
    data.Position = glm::clamp(data.Position, area.Min(), area.Max());
}

void SlotDragEvents::Awake() {
    _slotController = GetComponent<SlotController>();
}

void SlotDragEvents::OnBeginDrag(PointerEventData& data) {
    if (IsDragInProgress() || !_slotController->IsCurrentlyDraggable()) return;
    // Claimed before the item is told, so code that runs from its OnDragStart already sees a drag
    // in progress.
    _currentlyDraggedSlot = _slotController;
    // The item hears first: a box turns into its unit, and it is the unit that the other cells must be matched with.
    _slotController->Content()->OnDragStart();
    OnDragStart.Dispatch(*_slotController, data);
}

void SlotDragEvents::OnDrag(PointerEventData& data) {
    if (!IsBeingDragged()) return;
    ClampEventDataPosition(data);
    OnDragContinue.Dispatch(*_slotController, data);
}

void SlotDragEvents::OnEndDrag(PointerEventData& data) {
    if (!IsBeingDragged()) return;
    ClampEventDataPosition(data);
    EndDrag(data);
}

bool SlotDragEvents::IsBeingDragged() const {
    return IsDragInProgress() && _currentlyDraggedSlot == _slotController;
}

void SlotDragEvents::EndDrag(PointerEventData& data) {
    // Cleared before the dispatch, so a listener that calls CancelDrag returns at once instead of
    // ending the drag twice.
    const Ref<SlotController> origin = std::exchange(_currentlyDraggedSlot, nullptr);
    OnDragEnd.Dispatch(*origin, data);
}

}  // namespace game
