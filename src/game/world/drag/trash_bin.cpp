/*
 * Triggers the bin's animation when a drag starts and tracks whether the pointer is over the
 * button graphic. Each drag movement compares the new hover state with the stored one, and only a
 * change touches the sprites, the highlight or the sound. The end of a drag, or hiding the view,
 * restores the closed look.
 */
#include "game/world/drag/trash_bin.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TrashBin);

void TrashBin::Describe(Fields& f) {
    CoinEmitter::Describe(f);
    f.Required("ButtonGraphic", _buttonGraphic).Required("Animator", _animator);
    f("MainGraphic", _mainGraphic)("HoverHighlight", _hoverHighlight);
    f("ClosedSprite", _closedSprite)("OpenedSprite", _openedSprite);
}

void TrashBin::SetHoverHighlightActive(bool active) {
    if (_mainGraphic) _mainGraphic->SetSprite(active ? _openedSprite : _closedSprite);
    if (_hoverHighlight) _hoverHighlight->Alpha = active ? 1 : 0;
}

void TrashBin::OnShow() {
    SlotDragEvents::OnDragStart.Add(this, &TrashBin::OnDragStart);
    SlotDragEvents::OnDragContinue.Add(this, &TrashBin::OnDragContinue);
    SlotDragEvents::OnDragEnd.Add(this, &TrashBin::OnDragEnd);
}

void TrashBin::OnHide() {
    SlotDragEvents::RemoveListeners(this);
    SetHoverHighlightActive(false);
}

void TrashBin::OnDragStart() {
    // The end of a drag closes the bin but leaves this flag as it was. Clearing it here lets the
    // first hover of the new drag count as a change.
    _isHovered = false;
    _animator->SetTrigger("Show");
}

void TrashBin::OnDragContinue(SlotController&, PointerEventData& data) {
    const bool hovered = std::ranges::count(data.Hovered, Ref<SceneObject>(_buttonGraphic->Object())) > 0;
    // The exchange stores the new state and returns the old one, so the sound plays once per entry
    // and not on every movement.
    if (std::exchange(_isHovered, hovered) == hovered) return;
    SetHoverHighlightActive(hovered);
    if (hovered) Sound::Play(CurrentSounds().HighlightSlot);
}

}  // namespace game
