/*
 * Turns item records into pooled objects in the cells and takes them away again. Initialize
 * rebuilds the board from the saved records, then listens for items that ask to be removed. New
 * items pass through SpawnItemInSlot and removals during play through RemoveContentFromSlot, while
 * ResetState clears the objects by a path of its own. The calls that search the board need
 * Initialize to have run.
 */
#include "game/board/items/slot_content_manager.h"

#include "engine/core/type_registry.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/window_boxes.h"
#include "game/world/pools/pools.h"

namespace game {

REGISTER_TYPE(SlotContentManager);

namespace {

constexpr float FlyInSeconds = 0.3f;

// Opening boxes and merge effects return to their pools by themselves, so they must outlive the cell.
void RescueAnimations(const SlotController& slot) {
    for (const Ref<SceneObject>& parent : {slot.ContentParent(), slot.BoxContentParent()}) {
        if (!parent) continue;
        for (const Ref<SceneObject>& child : parent->Children()) {
            // The box parent can itself be a child of the content parent. It is part of the cell
            // and must stay there.
            if (child != slot.BoxContentParent()) child->SetParent(Pools::SlotItems().Object(), Keep::LocalPlacement);
        }
    }
}

}  // namespace

void SlotContentManager::Initialize() {
    _slotManager = GetGameMode()->SlotManager();
    for (const Ref<SlotController>& slot : _slotManager->Slots()) {
        // The item receives the saved record itself, not a new one.
        if (const std::shared_ptr<ASlotItemSO> saved = slot->Data()->Content()) SpawnItemInSlot(saved, *slot);
    }
    BaseSlotItemController::SignalRequestRemove.Add(this,
                                                    [this](ISlotItemController& item) { RemoveContentFromSlot(item); });
}

void SlotContentManager::ResetState() {
    // Without a board there is nothing to undo, as before the first Initialize or on a second
    // reset.
    if (!_slotManager) return;
    // The records are not touched, so the board stays saved as it was.
    for (const Ref<SlotController>& slot : _slotManager->Slots()) {
        // The item must be fetched while the cell still holds it, so this comes before the content
        // is reset.
        if (slot->IsOccupied()) Pools::SlotItems().Despawn(slot->Content()->ItemObject());
        slot->ResetContent();
        RescueAnimations(*slot);
    }
    BaseSlotItemController::SignalRequestRemove.RemoveAll(this);
    _slotManager = nullptr;
}

Ref<ISlotItemController> SlotContentManager::SpawnItemInSlot(const std::shared_ptr<ASlotItemSO>& data,
                                                             SlotController& slot) {
    const ASlotItemSO& record = *data;
    // Applied to a reference, typeid gives the record's actual class, so a unit and a box find
    // different templates although both arrive as the base type.
    const Ref<SceneObject> original = GetTemplateByType(typeid(record));
    // Thrown before anything is spawned, so the cell is left as it was.
    if (!original) throw std::logic_error("[SlotContentManager] The mode's skin lacks a template for a kind of item");

    const Ref<SceneObject> instance = Pools::SlotItems().Spawn(original, slot.ContentParent());
    instance->GetTransform().SetLocalPosition(Vec3(0));
    const Ref<ISlotItemController> item = instance->GetComponent<ISlotItemController>();
    // The item is set up before the cell gets it, so the cell does not hold one without its data.
    item->Initialize(data, GetGameMode());
    slot.SetContent(item);
    return item;
}

Ref<SceneObject> SlotContentManager::GetTemplateByType(std::type_index dataType) const {
    return GetGameMode()->SlotItemTemplates()->GetTemplate(dataType);
}

// Returns the cell that was filled, or null when the board is full and no unit was added.
Ref<SlotController> SlotContentManager::AddUnit(int level, std::optional<Vec3> origin) {
    const Ref<SlotController> slot = _slotManager->GetFirstUnoccupiedSlot();
    if (slot) AddUnitToSlot(level, *slot, origin);
    return slot;
}

bool SlotContentManager::AddUnitToSlot(int level, SlotController& slot, std::optional<Vec3> origin) {
    if (slot.IsOccupied()) return false;
    const Ref<ISlotItemController> unit = SpawnItemInSlot(std::make_shared<UnitSO>(level), slot);
    // The unit is already the cell's content when the flight starts, so the cell counts as
    // occupied throughout. Without an origin it simply appears in place.
    if (origin) unit->TweenFrom(*origin, FlyInSeconds);
    return true;
}

void SlotContentManager::RemoveContentFromSlot(SlotController& slot) {
    // The item is held here because the cell drops it two steps later, and its object is still
    // needed for the pool. The item is told first, while it is still in its cell.
    const Ref<ISlotItemController> item = slot.Content();
    if (!item) return;
    item->WillRemoveFromSlot();
    slot.SetContent(nullptr);
    Pools::SlotItems().Despawn(item->ItemObject());
}

void SlotContentManager::RemoveContentFromSlot(ISlotItemController& item) {
    // An item that is in no cell is ignored.
    if (const Ref<SlotController> slot = _slotManager->GetSlotByContent(item)) RemoveContentFromSlot(*slot);
}

void SlotContentManager::ClearAllSlots() {
    for (const Ref<SlotController>& slot : _slotManager->Slots()) {
        // Rate and promo code boxes survive the clearing; everything else is removed one by one,
        // with its notice.
        const bool stays = slot->ContentAs<RateBoxController>() || slot->ContentAs<PromoCodeBoxController>();
        if (!stays) RemoveContentFromSlot(*slot);
    }
}

bool SlotContentManager::SlotsOccupied() const {
    return _slotManager->AreSlotsOccupied();
}

}  // namespace game
