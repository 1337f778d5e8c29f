/*
 * Two small helpers that follow a cell's look and content: one copies the skin's cell colour to an
 * image, the other switches its object on and off with the cell's occupancy.
 */
#include "game/board/cells/slot_decorations.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/board/cells/slot_controller.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(SlotColorApplier);
REGISTER_TYPE(DisableWhenSlotEmpty);

void SlotColorApplier::Describe(Fields& f) {
    f("TargetImage", _targetImage);
}

void SlotColorApplier::OnEnable() {
    // The colour is read only on enabling, so a later change of skin shows after the next enable.
    if (_targetImage && CurrentSkin()) _targetImage->SetColor(CurrentSkin()->SlotColor);
}

void DisableWhenSlotEmpty::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("SlotController", _slotController);
}

void DisableWhenSlotEmpty::OnShowView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnShowView(parent);
    SlotController::SignalOnContentChanged.Add(this, &DisableWhenSlotEmpty::Apply);
    // Changes made while this was not listening were missed, so the state is brought up to date at
    // once.
    Apply();
}

void DisableWhenSlotEmpty::OnHideView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnHideView(parent);
    SlotController::SignalOnContentChanged.RemoveAll(this);
}

void DisableWhenSlotEmpty::Apply() {
    Object().SetActive(_slotController && _slotController->IsOccupied());
}

}  // namespace game
