#pragma once

#include <optional>
#include <typeindex>

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class ASlotItemSO;
class ISlotItemController;
class SlotController;

// Turns the cells' saved records into items and back. Everything that enters or leaves the board goes through it.
class SlotContentManager : public AGameModeBehaviour {
public:
    // The record itself, not a copy, becomes the cell's saved content.
    Ref<ISlotItemController> SpawnItemInSlot(const std::shared_ptr<ASlotItemSO>& data, SlotController& slot);

    // Given a world position, the new unit flies in from there. Answers its cell; empty if the board is full.
    Ref<SlotController> AddUnit(int level, std::optional<Vec3> origin = std::nullopt);
    // False if the cell is taken.
    bool AddUnitToSlot(int level, SlotController& slot, std::optional<Vec3> origin = std::nullopt);

    // For good: a unit on the track is recalled first. Empty cells, and items in no cell, are left alone.
    void RemoveContentFromSlot(SlotController& slot);
    void RemoveContentFromSlot(ISlotItemController& item);
    // For a prestige reset, which the rate-app and promotion-code boxes survive.
    void ClearAllSlots();

    bool SlotsOccupied() const;

    using AGameModeBehaviour::Initialize;

private:
    void Initialize() override;
    void ResetState() override;

    // Empty for a kind of item that the mode has no template for.
    Ref<SceneObject> GetTemplateByType(std::type_index dataType) const;

    Ref<SlotManager> _slotManager;
};

}  // namespace game
