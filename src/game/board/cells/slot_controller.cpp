/*
 * Ties one board cell to its item, its saved record and the drag signals that reach every shown
 * cell. Initialize must come before SetContent, which writes through to the record and then tells
 * all listeners. Questions about dragging, clicking and merging are passed on to the item, with a
 * fixed answer for an empty cell. While shown, the cell listens to the global drag signals and
 * derives its two highlights from them.
 */
#include "game/board/cells/slot_controller.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/items/slot_item.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(SlotController);

namespace {

constexpr float HighlightFadeSeconds = 0.1f;

}  // namespace

void SlotController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("ContentParent", _contentParent);
    f("BoxContentParent", _boxContentParent)("BackgroundImage", _backgroundImage);
    f("CompatibilityHighlight", _compatibilityHighlight)("HoverHighlight", _hoverHighlight);
}

void SlotController::Initialize(std::shared_ptr<SlotDataSO> data) {
    _data = std::move(data);
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_backgroundImage) _backgroundImage->SetColor(CurrentSkin()->SlotColor);
}

// An empty item clears both the cell and the record. The previous item's object is neither moved
// nor destroyed here; that is left to the caller.
void SlotController::SetContent(Ref<ISlotItemController> item) {
    _content = item;
    _data->SetContent(item ? item->AData() : nullptr);
    if (item) {
        // Only a box in a cell that has a separate box parent goes there; everything else shares
        // the normal parent.
        const bool standsApart = _boxContentParent && item.As<IBoxController>();
        item->ItemObject().SetParent(standsApart ? _boxContentParent : _contentParent, Keep::LocalPlacement);
        item->ItemObject().GetTransform().SetLocalScale(1);
        BringToFront();
    }
    // Raised last, so that listeners find the cell, the record and the item's parent already in
    // agreement.
    SignalOnContentChanged.Dispatch(*this);
}

bool SlotController::RaycastTarget() const {
    return _canvasGroup && _canvasGroup->BlocksRaycasts;
}

void SlotController::SetRaycastTarget(bool catchesTouches) {
    if (_canvasGroup) _canvasGroup->BlocksRaycasts = catchesTouches;
}

// The dragged item is the one asked, with this cell's item as the argument. Two empty cells, or
// one, never match.
bool SlotController::IsCompatibleWith(const SlotController& origin) const {
    return _content && origin._content && origin._content->IsCompatibleWith(_content);
}

// The cell where the drag began is excluded, since its item would otherwise be compared with
// itself.
bool SlotController::AcceptsMergeFrom(const SlotController& origin) const {
    return &origin != this && CanCurrentlyReceiveDragEvents() && IsCompatibleWith(origin);
}

bool SlotController::IsCurrentlyDraggable() const {
    return _content && _content->IsCurrentlyDraggable();
}

bool SlotController::IsCurrentlyClickable() const {
    return _content && _content->IsCurrentlyClickable();
}

// An empty cell can receive a drag, so it gets the hover highlight, yet AcceptsMergeFrom still
// refuses it for lack of an item.
bool SlotController::CanCurrentlyReceiveDragEvents() const {
    return !_content || _content->CanCurrentlyReceiveDragEvents();
}

void SlotController::SetCompatibilityHighlightActive(bool active) {
    if (!_compatibilityHighlight) return;
    // A fade in that is still running would otherwise compete with the fade out, as when a drag
    // ends at once.
    KillTweens(*_compatibilityHighlight);
    TweenFade(*_compatibilityHighlight, active ? 1 : 0, HighlightFadeSeconds);
}

void SlotController::SetHoverHighlightActive(bool active) {
    if (_hoverHighlight) _hoverHighlight->SetActive(active);
}

void SlotController::OnPointerClick(PointerEventData&) {
    // The first test also rules out an empty cell, so _content can be used below. The second keeps
    // the end of a drag on its own cell from counting as a tap.
    if (!IsCurrentlyClickable() || SlotDragEvents::CurrentlyDraggedSlot() == this) return;
    BringToFront();
    _content->OnClicked();
}

// An item that flies in or bursts must not pass under the neighbouring cells.
void SlotController::BringToFront() {
    Object().SetAsLastSibling();
}

void SlotController::OnShow() {
    SlotDragEvents::OnDragStart.Add(this, &SlotController::OnAnySlotDragStart);
    SlotDragEvents::OnDragContinue.Add(this, &SlotController::OnAnySlotDragContinue);
    SlotDragEvents::OnDragEnd.Add(this, &SlotController::OnAnySlotDragEnd);
}

void SlotController::OnHide() {
    // Hidden cells would miss the end of the drag, and come back with its ghost and its highlights.
    SlotDragEvents::CancelDrag();
    // Only after the cancel, as this cell must still hear the end of the drag to clear its
    // highlights.
    SlotDragEvents::RemoveListeners(this);
}

void SlotController::OnAnySlotDragStart(SlotController& origin, PointerEventData&) {
    _isHovered = false;
    if (&origin == this) BringToFront();
    SetCompatibilityHighlightActive(AcceptsMergeFrom(origin));
}

void SlotController::OnAnySlotDragContinue(SlotController&, PointerEventData& data) {
    // Only the last entry of the hovered list counts, so the cell's own object must be that entry.
    const bool hovered = !data.Hovered.empty() && data.Hovered.back() == &Object();
    // The exchange stores the new state and returns the old one. Only a change goes further, so
    // the sound plays once per entry and not on each drag event.
    if (std::exchange(_isHovered, hovered) == hovered) return;

    const bool lit = hovered && CanCurrentlyReceiveDragEvents();
    SetHoverHighlightActive(lit);
    if (lit) Sound::Play(CurrentSounds().HighlightSlot);
}

void SlotController::OnAnySlotDragEnd() {
    SetCompatibilityHighlightActive(false);
    SetHoverHighlightActive(false);
    if (_content) _content->OnAnySlotDragEnd();
}

}  // namespace game
