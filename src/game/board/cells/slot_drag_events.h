#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_events.h"
#include "game/prelude.h"

namespace game {

class SlotController;

// The pointer event of a drag that the game makes for the player.
struct AutoHandPointerEventData : PointerEventData {
    // The HUD keeps its buttons, instead of showing the bin.
    bool SuppressButtonSwitching = true;
};

// On every cell: publishes a drag that begins there to the whole game. Only one drag runs at a time.
class SlotDragEvents : public Component, public IDragHandler {
public:
    // Each carries the cell that the drag began on. When the end is raised, the drag is over already.
    using DragSignal = PerRunSignal<SlotController&, PointerEventData&>;
    static inline DragSignal OnDragStart;
    static inline DragSignal OnDragContinue;
    static inline DragSignal OnDragEnd;
    // Takes an owner's listeners off all three.
    static void RemoveListeners(const Tracked* owner);

    static const Ref<SlotController>& CurrentlyDraggedSlot() { return _currentlyDraggedSlot; }
    static bool IsDragInProgress() { return static_cast<bool>(_currentlyDraggedSlot); }
    // Ends the running drag, if any, over nothing. The rest of the gesture is ignored.
    static void CancelDrag();
    // Keeps the position within the current board's clamp area.
    static void ClampEventDataPosition(PointerEventData& data);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The running drag began on this cell.
    bool IsBeingDragged() const;

private:
    void Awake() override;
    static void EndDrag(PointerEventData& data);

    static inline PerRunRef<SlotController> _currentlyDraggedSlot;
    Ref<SlotController> _slotController;
};

}  // namespace game
