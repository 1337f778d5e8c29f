#pragma once

#include <memory>

#include "engine/ui/events/pointer_events.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class AEarningArea;
class ConfirmationWindowSetup;
class DragCursor;
class SlotController;
class SlotUnitController;
class TrashBin;

// Decides what a released drag does: merge, swap, go onto the track, be sold, or fly back to its cell.
// What may be dragged onto what is in items/merge_rules.h.
class SlotInteractionManager : public AGameModeBehaviour {
public:
    // With the new unit's level.
    Signal<int> SignalOnMergeUnits;

    void Describe(Fields& f) override;

    static void CompleteAllTweensOnSlot(const SlotController& slot);
    // The level that the cell's unit merges into. Throws std::invalid_argument if it holds none.
    static int GetMergeLevel(const SlotController& slot);

    // Merges if the items are compatible, and swaps them if not.
    void ProcessSlotInteraction(SlotController& origin, SlotController& target);
    void MergeSlotContents(SlotController& origin, SlotController& target);
    // A plain move if the target is empty.
    void SwapSlotContents(SlotController& origin, SlotController& target);
    void SendUnitToEarningArea(SlotUnitController& unit);
    void SellUnit(SlotController& slot, TrashBin& bin);
    void ReturnToSlot(const SlotController& slot);
    void UpdatePlayerXP(int unitLevel, Vec3 position);

    using AGameModeBehaviour::Initialize;

private:
    // The last cell under the finger that would have merged, and when, in unscaled time.
    struct HoverData {
        double Timestamp = 0;
        Ref<SlotController> Slot = nullptr;

        bool IsRecent() const;
    };

    void Initialize() override;
    void ResetState() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDragStart() { _lastCompatibleHover = {}; }
    void OnDragContinue(SlotController& origin, PointerEventData& data);
    void OnDragEnd(SlotController& origin, PointerEventData& data);

    bool TryDropOn(const SceneObject& target, SlotController& origin);
    static bool IsTwinOutRacing(const SlotController& target, const SlotUnitController& dragged);
    void DropOnTrack(const AEarningArea& track, SlotController& origin, SlotUnitController& unit);
    bool TryForgivingMerge(SlotController& origin, Vec2 releasePosition);
    void AskToDestroyBox(SlotController& slot);
    void AnnounceNewLevel(int level);

    std::shared_ptr<ConfirmationWindowSetup> _destroyBoxConfirmation;
    Ref<DragCursor> _dragCursor;

    Ref<SlotContentManager> _slotContentManager;
    HoverData _lastCompatibleHover;
};

}  // namespace game
