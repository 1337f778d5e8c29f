/*
 * Looks up the objects that tutorial steps point at, at the moment of asking. The cell references
 * share FindSlot and differ only in the test they hand to it, while the button references search
 * the scenes for a component. A failed lookup gives null, which TutorialStep::CanBePlayed takes as
 * a missing target.
 */
#include "game/hud/tutorial/tutorial_references.h"

#include "engine/core/fields.h"
#include "engine/scene/scene.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/track/earning_area.h"
#include "game/hud/buttons/skip_time_on_free_box_progress.h"
#include "game/windows/purchase/unit_instant_buy_controller.h"

namespace game {

REGISTER_TYPE(EarningAreaReference);
REGISTER_TYPE(SlotReference);
REGISTER_TYPE(UnitSlotReference);
REGISTER_TYPE(BoxSlotReference);
REGISTER_TYPE(InstantBoxButtonReference);
REGISTER_TYPE(UnitPurchaseButtonReference);

namespace {

// The cell at that index among those that pass the test.
Ref<SceneObject> FindSlot(int index, auto test) {
    for (const Ref<SlotController>& slot : GameMode::Current()->SlotManager()->Slots()) {
        // The index falls only at cells that pass the test, because && stops early. With index 1
        // and matches in cells 2 and 5, cell 2 lowers it to 0 and cell 5 is returned.
        if (test(*slot) && index-- == 0) return slot->Object();
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> EarningAreaReference::GetValue() const {
    const Ref<ABaseEarningArea> area = GameMode::Current()->EarningArea();
    return area ? area->DropTarget() : nullptr;
}

void SlotReference::Describe(Fields& f) {
    f("SlotIndex", SlotIndex);
}

Ref<SceneObject> SlotReference::GetValue() const {
    return FindSlot(SlotIndex, [](const SlotController&) { return true; });
}

void UnitSlotReference::Describe(Fields& f) {
    f("Level", Level)("OnTrack", OnTrack)("Index", Index);
}

Ref<SceneObject> UnitSlotReference::GetValue() const {
    return FindSlot(Index, [this](const SlotController& slot) {
        // Null unless the cell holds a unit, so it is tested before the level is read.
        const auto unit = slot.ContentAs<SlotUnitController>();
        return unit && unit->Level() == Level && unit->IsEarning() == OnTrack;
    });
}

Ref<SceneObject> BoxSlotReference::GetValue() const {
    return FindSlot(0, [](const SlotController& slot) { return slot.ContentAs<UnitBoxController>(); });
}

template <class T>
Ref<SceneObject> ATutorialTypeReference<T>::GetValue() const {
    const Ref<T> component = Scenes::FindComponent<T>();
    return component ? &component->Object() : nullptr;
}

// The body of GetValue is visible in this file alone, so it is instantiated here for the types in
// use. Another type argument needs its own line, and its full definition included above.
template class ATutorialTypeReference<SkipTimeOnFreeBoxProgress>;
template class ATutorialTypeReference<UnitInstantBuyController>;

}  // namespace game
