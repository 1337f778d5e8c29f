/*
 * Trades units on the board for the next level of a workshop upgrade. Initialize takes the cells
 * to be handed in and sets the button from their number alone, while a click checks the contents
 * of the cells again before it takes anything. Each click ends in the bought signal, whether or
 * not the purchase went through.
 */
#include "game/windows/shop/workshop_purchase_button.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/model/economy/economy.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(WorkshopPurchaseButton);

// A null cell, or one whose content is no unit, gives false, so a cell that has been emptied since
// it was collected can be passed in.
bool HoldsUnitOfLevel(const Ref<SlotController>& cell, int level) {
    const Ref<SlotUnitController> unit = cell ? cell->ContentAs<SlotUnitController>() : nullptr;
    return unit && unit->Level() == level;
}

void WorkshopPurchaseButton::Describe(Fields& f) {
    f.Required("Button", Button);
}

void WorkshopPurchaseButton::Initialize(const Ref<GameMode>& gameMode, int level, WorkshopUpgradeType type,
                                        std::vector<Ref<SlotController>> cells,
                                        UpgradeBoughtSignal signalUpgradeBought) {
    _gameMode = gameMode;
    _itemLevel = level;
    _type = type;
    _cells = std::move(cells);
    _signalUpgradeBought = std::move(signalUpgradeBought);
    UpdateState(static_cast<int>(_cells.size()));
}

// The number has to match exactly, as in CanPay, because a purchase hands in the whole list: at a
// cost of 3, both 2 and 4 units leave the button disabled.
void WorkshopPurchaseButton::UpdateState(int ownedUnits) {
    const WorkshopUpgradeData* next = NextLevel();
    Button->SetInteractable(next && ownedUnits == next->CostNum);
}

void WorkshopPurchaseButton::OnSpawned() {
    Button->OnClick.Add(this, &WorkshopPurchaseButton::OnClick);
}

void WorkshopPurchaseButton::OnDespawned() {
    if (Button) Button->OnClick.RemoveAll(this);
}

const WorkshopUpgradeData* WorkshopPurchaseButton::NextLevel() const {
    return _gameMode->Economy()->GetWorkshopUpgradeDefinition(_itemLevel + 1, _type);
}

// The board goes on behind the shop, where auto-merge may have changed the cells since they were collected.
bool WorkshopPurchaseButton::CanPay() const {
    const WorkshopUpgradeData* next = NextLevel();
    return next && std::ssize(_cells) == next->CostNum.Value() &&
           std::ranges::all_of(_cells, [&](const auto& cell) { return HoldsUnitOfLevel(cell, next->CostLevel); });
}

void WorkshopPurchaseButton::OnClick() {
    // All cells are checked before the first is emptied, so a single merged unit out of three
    // stops the purchase with the board untouched.
    if (CanPay()) {
        for (const Ref<SlotController>& cell : _cells) _gameMode->SlotContentManager()->RemoveContentFromSlot(*cell);
        _gameMode->Economy()->PurchaseWorkshopUpgrade(_type);
        Sound::Play(CurrentSounds().CashRegister);
    }
    // A row that was out of date is redrawn too.
    _signalUpgradeBought->Dispatch();
}

}  // namespace game
