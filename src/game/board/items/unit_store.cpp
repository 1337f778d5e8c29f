/*
 * Puts bought and granted units on the board, bare or in a box, and empties cells to make room for
 * them. Purchases and gifts share the placing step but are announced by different signals. Cells,
 * prices and counters belong to the mode's other managers and are asked for at each call. A
 * purchase never empties a cell, so a caller who wants one on a full board has to free it first.
 */
#include "game/board/items/unit_store.h"

#include "engine/core/type_registry.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/hud/windows/open_shop.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(UnitStore);

namespace {

// Any quality not listed answers false, so such a box is kept even under Removable::Anything().
bool MayRemoveBox(Removable removable, int quality) {
    switch (quality) {
        case BoxQuality::Free: return removable.FreeBoxes;
        case BoxQuality::Shop: return removable.ShopBoxes;
        case BoxQuality::Golden: return removable.GoldBoxes;
        default: return false;
    }
}

// A box counts by the level of the unit inside it. An empty cell answers false for every level.
bool HoldsUnitOrBoxOfLevel(const SlotController& slot, int level) {
    if (const auto unit = slot.ContentAs<SlotUnitController>()) return unit->Level() == level;
    const auto box = slot.ContentAs<UnitBoxController>();
    return box && box->UnitLevel() == level;
}

// The cell of the lowest level offered so far; among equals the last.
struct Lowest {
    // Starts as the highest level that may be taken at all, then falls with each accepted offer.
    int Level;
    Ref<SlotController> Slot = nullptr;

    // From a start of 4, the offers 5, 3, 3 and 4 leave the second 3: 5 is over the bound, the
    // first 3 lowers it, the equal one replaces the cell, and 4 is now too high.
    void Offer(int level, const Ref<SlotController>& slot) {
        if (level <= Level) *this = {level, slot};
    }
};

}  // namespace

bool UnitStore::AreSlotsFull() const {
    return GetGameMode()->SlotContentManager()->SlotsOccupied();
}

// Both searches start one below the new unit, so for level 6 nothing above 5 can be chosen. Boxes
// go before units whatever their levels: a level 5 box is given up before a level 1 unit.
Ref<SlotController> UnitStore::FindSlotToFreeUp(int forUnitLevel, Removable removable) const {
    Lowest lowestBox{forUnitLevel - 1};
    Lowest lowestUnit{forUnitLevel - 1};
    for (const Ref<SlotController>& slot : GetGameMode()->SlotManager()->Slots()) {
        const auto box = slot->ContentAs<UnitBoxController>();
        if (box && MayRemoveBox(removable, box->Quality())) lowestBox.Offer(box->UnitLevel(), slot);
        const auto unit = slot->ContentAs<SlotUnitController>();
        if (unit && removable.Units) lowestUnit.Offer(unit->Level(), slot);
    }
    return lowestBox.Slot ? lowestBox.Slot : lowestUnit.Slot;
}

bool UnitStore::TryFreeUpSlot(int forUnitLevel, Removable removable) {
    const Ref<SlotController> slot = FindSlotToFreeUp(forUnitLevel, removable);
    if (!slot) return false;
    GetGameMode()->SlotContentManager()->RemoveContentFromSlot(*slot);
    return true;
}

// While a cell is free the second half does not run and nothing is lost. On a full board, true
// means that the cell has already been emptied.
bool UnitStore::TryMakeRoomForFreeUnit(int level) {
    return !AreSlotsFull() || TryFreeUpSlot(level, Removable::Anything());
}

UnitStore::Purchase UnitStore::PurchaseUnit(int level, int boxType, Vec3 origin, bool shouldIncUnitBought) {
    const std::shared_ptr<Economy> economy = GetGameMode()->Economy();
    // Fetched once, before the counters below move, so the amount checked, spent and announced is
    // the same.
    const CurrencyAmount price = economy->GetUnitShopPrice(level);
    Currency& wallet = *Currency::Instance();
    if (price.ID == CurrencyID::Undefined || !wallet.HasEnoughCurrency(price)) {
        if (price.ID == CurrencyID::Diamonds) OpenIAPShop(IAPShopTabType::Diamonds);
        return {PurchaseUnitResult::InsufficientFunds};
    }

    const Ref<SlotController> slot = GetGameMode()->SlotManager()->GetFirstUnoccupiedSlot();
    if (!slot) return {PurchaseUnitResult::AllSlotsOccupied};
    // Spending waits until the unit has a cell; both refusals above return before the board or the
    // wallet is touched.
    Place(level, boxType, *slot, origin);

    wallet.SpendCurrency(price, true);
    // The flag holds back only the count per level. The count of diamond purchases rises
    // regardless.
    if (shouldIncUnitBought) economy->IncrementNumUnitsBought(level);
    if (price.ID == CurrencyID::Diamonds) economy->IncrementNumUnitsBoughtWithDiamonds();
    OnUnitPurchased.Dispatch(level, boxType, price);
    return {PurchaseUnitResult::Success, slot};
}

Ref<SlotController> UnitStore::GrantFreeUnit(int level, int boxType, Vec3 origin) {
    const Ref<SlotController> slot = GetGameMode()->SlotManager()->GetFirstUnoccupiedSlot();
    if (slot) Grant(level, boxType, *slot, origin);
    return slot;
}

void UnitStore::OverwriteSlotContentWithUnit(int level, int boxType, SlotController& targetSlot, Vec3 origin) {
    GetGameMode()->SlotContentManager()->RemoveContentFromSlot(targetSlot);
    Grant(level, boxType, targetSlot, origin);
}

// Say a bought 3 becomes a 5. If the cell still holds a 3, boxed or not, that is replaced.
// Otherwise the 5 takes a free cell, or one freed of something of level 4 or lower; if there is
// none, nothing is granted.
void UnitStore::UpgradePurchase(int boughtLevel, int level, int boxType, SlotController& boughtInto, Vec3 origin) {
    if (HoldsUnitOrBoxOfLevel(boughtInto, boughtLevel)) {
        OverwriteSlotContentWithUnit(level, boxType, boughtInto, origin);
    } else if (TryMakeRoomForFreeUnit(level)) {
        GrantFreeUnit(level, boxType, origin);
    }
}

// The origin matters only for a bare unit; a box is spawned without it.
void UnitStore::Place(int level, int boxType, SlotController& slot, Vec3 origin) {
    if (boxType == BoxQuality::NoBox) {
        GetGameMode()->SlotContentManager()->AddUnitToSlot(level, slot, origin);
    } else {
        GetGameMode()->UnitBoxManager()->SpawnBox(level, boxType, slot);
    }
}

void UnitStore::Grant(int level, int boxType, SlotController& slot, Vec3 origin) {
    Place(level, boxType, slot, origin);
    OnFreeUnitGranted.Dispatch(level, boxType);
    TavrinGame::Trigger(EventFreeUnitReceived{.UnitLevel = level});
}

}  // namespace game
