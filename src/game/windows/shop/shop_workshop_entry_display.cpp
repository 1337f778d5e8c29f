/*
 * Draws the row of one workshop upgrade, whose next level is paid for with units on the board.
 * RefreshCellView looks that level up, gathers the slots whose units could pay for it, and hands
 * the same slots to the button, so that the count on the row matches what the button was given.
 * With no next level the slots are empty, the maximum sign is on and ShowNextLevel is skipped.
 */
#include "game/windows/shop/shop_workshop_entry_display.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/helpers/object_helpers.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/economy/economy.h"
#include "game/windows/shop/workshop_purchase_button.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/unit_skin_definition.h"

namespace game {

REGISTER_TYPE(ShopWorkshopEntryDisplay);

void ShopWorkshopEntryDisplay::Describe(Fields& f) {
    f.Required("Image", Image).Required("NameLoc", NameLoc).Required("Level", Level);
    f.Required("CurrentValue", CurrentValue).Required("NextValue", NextValue);
    f.Required("UnitImage", UnitImage).Required("UnitLevel", UnitLevel);
    f.Required("FillImage", FillImage).Required("UnitState", UnitState).Required("Button", Button);
    f("NextLevelObjects", NextLevelObjects).Required("MaxLevelSign", MaxLevelSign);
}

void ShopWorkshopEntryDisplay::RefreshCellView() {
    const WorkshopUpgradeType type = Data.UpgType;
    const int level = Economy->GetUpgradeLevelByType(type);
    const WorkshopUpgradeData* next = Economy->GetWorkshopUpgradeDefinition(level + 1, type);
    const auto cells = next ? CollectUnits(*next) : std::vector<Ref<SlotController>>();
    Button->Initialize(GameMode, level, type, cells, Data.SignalUpgradeBought);

    Image->SetSprite(GameMode->GameModeSkin()->GetWorkshopSkinByType(type).Sprite);
    NameLoc->SetTerm(NameTerm());
    // Counted from 1 for the player: level 0 reads as 1.
    Level->SetParameter("PARAM1", level + 1);
    CurrentValue->SetText(FormatValue(Economy->GetUpgradeValue(type)));

    SetActive(NextLevelObjects, next != nullptr);
    MaxLevelSign->SetActive(next == nullptr);
    if (next) ShowNextLevel(*next, static_cast<int>(cells.size()));
}

void ShopWorkshopEntryDisplay::ShowNextLevel(const WorkshopUpgradeData& next, int owned) {
    const int needed = next.CostNum;
    NextValue->SetText(FormatValue(next.Value));
    UnitImage->SetSprite(GameMode->GameModeSkin()->GetUnitSkinByLevel(next.CostLevel)->SpriteFront());
    UnitLevel->SetText(std::to_string(next.CostLevel));
    UnitState->SetText(fmt::format("{}/{}", owned, needed));
    // Having 2 of 4 fills half. A cost of no units counts as full, which also avoids dividing by
    // zero.
    FillImage->SetFillAmount(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1);
}

Term ShopWorkshopEntryDisplay::NameTerm() const {
    const WorkshopUpgradeTypeDefinition* texts = Economy->GetWorkshopUpgradeTypeDefinition(Data.UpgType);
    const Term own = texts ? texts->NameTerm.Term() : Term();
    // The fallback serves both a type with no definition and a definition whose term is empty.
    return own.IsEmpty() ? Term("UI/Workshop" + EnumName(Data.UpgType)) : own;
}

// Exchange is shown as a reduction: 0.07 reads -7% for it and +7% for the other types.
std::string ShopWorkshopEntryDisplay::FormatValue(double value) const {
    // Fifteen digits, or 0.07 would read as 7.000000000000001.
    return fmt::format("{}{:.15g}%", Data.UpgType == WorkshopUpgradeType::Exchange ? '-' : '+', value * 100);
}

std::vector<Ref<SlotController>> ShopWorkshopEntryDisplay::CollectUnits(const WorkshopUpgradeData& cost) const {
    std::vector<Ref<SlotController>> cells;
    for (const Ref<SlotController>& cell : GameMode->SlotManager()->Slots()) {
        // Stopping here keeps the count from passing the cost: with 3 matching units and a cost of
        // 2, the first 2 slots are taken and the row reads 2/2.
        if (std::ssize(cells) >= cost.CostNum.Value()) break;
        if (HoldsUnitOfLevel(cell, cost.CostLevel)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace game
