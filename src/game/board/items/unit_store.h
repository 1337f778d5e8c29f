#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class SlotController;

// What may be thrown away to make room on a full board.
struct Removable {
    bool Units = false;
    bool FreeBoxes = false;
    bool GoldBoxes = false;
    bool ShopBoxes = false;

    static constexpr Removable Anything() { return {true, true, true, true}; }
};

// How units that are bought or granted reach the board. A box type is a BoxQuality, or NoBox for the unit itself, which
// flies in from `origin`, a world position.
class UnitStore : public AGameModeBehaviour {
public:
    enum class PurchaseUnitResult { Success, AllSlotsOccupied, InsufficientFunds };

    struct Purchase {
        PurchaseUnitResult Result;
        Ref<SlotController> Slot = nullptr;
    };

    // Level and box type, and for a purchase the price paid.
    Signal<int, int, CurrencyAmount> OnUnitPurchased;
    Signal<int, int> OnFreeUnitGranted;

    bool AreSlotsFull() const;
    // The cell that would be emptied for a unit of that level: the lowest box below it, or else the lowest unit.
    Ref<SlotController> FindSlotToFreeUp(int forUnitLevel, Removable removable) const;
    // Empties that cell without a refund; false if there is none.
    bool TryFreeUpSlot(int forUnitLevel, Removable removable);
    // Whether there is an empty cell for a gift, if need be at the cost of anything below its level.
    bool TryMakeRoomForFreeUnit(int level);

    // Nothing is spent unless it succeeds. A lack of diamonds opens their shop.
    Purchase PurchaseUnit(int level, int boxType, Vec3 origin, bool shouldIncUnitBought);
    // Answers the cell; empty if the board is full.
    Ref<SlotController> GrantFreeUnit(int level, int boxType, Vec3 origin);
    void OverwriteSlotContentWithUnit(int level, int boxType, SlotController& targetSlot, Vec3 origin);
    // Replaces the unit that was bought into that cell. If it has been merged or moved since, whatever stands there
    // now is spared, and the better unit comes as a gift.
    void UpgradePurchase(int boughtLevel, int level, int boxType, SlotController& boughtInto, Vec3 origin);

private:
    void ResetState() override {}

    void Place(int level, int boxType, SlotController& slot, Vec3 origin);
    void Grant(int level, int boxType, SlotController& slot, Vec3 origin);
};

}  // namespace game
