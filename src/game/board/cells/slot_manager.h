#pragma once

#include <vector>

#include "game/model/modes/game_mode_behaviour.h"
#include "game/world/pools/pools.h"

namespace game {

class ASlotGridCalculator;
class ISlotItemController;
class ISpecialSlot;
class SlotController;
class SlotDataSO;

// The cells of the board: one for each saved record, and more as the player's level allows. It lays them out, followed
// by the special slots. The order of the cells is that of their records.
class SlotManager : public AGameModeBehaviour, public IPooledTemplateSource {
public:
    void Describe(Fields& f) override;
    void InstallPooledTemplates() const override;

    const std::vector<Ref<SlotController>>& Slots() const { return _slots; }
    const Ref<SlotController>& GetSlotController(int index) const { return _slots.at(index); }
    // Both are empty if there is no such cell.
    Ref<SlotController> GetFirstUnoccupiedSlot() const;
    Ref<SlotController> GetSlotByContent(const ISlotItemController& item) const;
    bool AreSlotsOccupied() const { return !GetFirstUnoccupiedSlot(); }
    int GetNumFreeSlots() const;

    // The cells are moving to new places.
    bool IsTransitionInProgress() const { return _transitions > 0; }
    const Ref<RectTransform>& DragClampArea() const { return _dragClampArea; }

    void AddSlotController(bool animate);
    // The slot fades in once the cells have made room, and out before they close the gap.
    void RegisterSpecialSlot(ISpecialSlot& slot);
    void UnregisterSpecialSlot(ISpecialSlot& slot);

    using AGameModeBehaviour::InitializationRoutine;

private:
    Routine InitializationRoutine() override;
    void ResetState() override;

    void OnPlayerLevelChanged();
    Routine Grow(bool animate);
    Ref<SlotController> CreateCell(std::shared_ptr<SlotDataSO> data);
    // Answers the seconds until all have arrived.
    float RecalculatePositions(bool animate);

    Ref<SlotController> _slotTemplate;
    Ref<SceneObject> _slotArrivalTemplate;
    Ref<SceneObject> _mergeAnimTemplate;
    Ref<RectTransform> _dragClampArea;
    Ref<RectTransform> _slotsParent;
    std::shared_ptr<ASlotGridCalculator> _slotGridCalculator;

    std::vector<Ref<SlotController>> _slots;
    std::vector<Ref<ISpecialSlot>> _specialSlots;
    RoutineHandle _growth;
    int _transitions = 0;
};

}  // namespace game
