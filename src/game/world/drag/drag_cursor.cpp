/*
 * Shows the sprite of the item being dragged and moves it along with the pointer. While shown, it
 * listens to the static drag events: the start picks the sprite, each further event moves it, and
 * the end clears it. The sprite doubles as the state, since having none means that there is
 * nothing to move.
 */
#include "game/world/drag/drag_cursor.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/cells/slot_grid_calculator.h"
#include "game/board/items/slot_item.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(DragCursor);

void DragCursor::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Image", _image);
}

void DragCursor::SetSprite(std::shared_ptr<Sprite> sprite) {
    // The object, not just the image, so that an animator on it starts afresh with every drag.
    _image->Object().SetActive(sprite != nullptr);
    // Moved only after the null test above, because the move leaves the parameter empty.
    _image->SetSprite(std::move(sprite));
}

void DragCursor::Awake() {
    AViewBehaviour::Awake();
    // Registered here and not in OnShow, so a change of mode clears the picture even while the
    // view is hidden.
    GameMode::OnGameModeChanged.Add(this, &DragCursor::Clear);
}

void DragCursor::OnShow() {
    SlotDragEvents::OnDragStart.Add(this, &DragCursor::OnDragStart);
    SlotDragEvents::OnDragContinue.Add(this, &DragCursor::OnDragContinue);
    SlotDragEvents::OnDragEnd.Add(this, &DragCursor::Clear);
    ASlotGridCalculator::OnSlotScaleChanged.Add(this, &DragCursor::SetScale);
    // The signal reports only later changes, so the present scale has to be fetched.
    SetScale(ASlotGridCalculator::SlotScale());
    Clear();
}

void DragCursor::OnHide() {
    SlotDragEvents::RemoveListeners(this);
    ASlotGridCalculator::OnSlotScaleChanged.RemoveAll(this);
    Clear();
}

void DragCursor::OnDragStart(SlotController& origin, PointerEventData& data) {
    if (!origin.IsOccupied()) return;
    SetSprite(origin.Content()->GetDragSprite());
    // Places the picture at once; otherwise it would appear where the last drag left it.
    OnDragContinue(origin, data);
}

void DragCursor::OnDragContinue(SlotController&, PointerEventData& data) {
    if (!_image->GetSprite()) return;
    // Local positions are measured in the parent's space, so the point is converted to that. If
    // the conversion gives no point, the picture stays where it is.
    if (const auto point = ScreenToLocalPoint(*GetTransform().Parent(), data.Position)) {
        GetTransform().SetLocalPosition(Vec3(*point, 0));
    }
}

}  // namespace game
