/*
 * Draws the row of one upgrade from two rows of its table, that of the level owned and that of the
 * next. Either can be absent, and each description hides itself when its row is. The button offers
 * the next level and gets the signal from Data, so that the shop can redraw after a purchase.
 */
#include "game/windows/shop/shop_upgrade_entry_display.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/windows/shop/upgrade_purchase_button.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(ShopUpgradeEntryDisplay);

void ShopUpgradeEntryDisplay::DescriptionItem::Describe(Fields& f) {
    f.Required("ParentObject", ParentObject).Required("DescriptionLoc", DescriptionLoc);
}

void ShopUpgradeEntryDisplay::DescriptionItem::Show(const UpgradesData* row, const Term& term) const {
    ParentObject->SetActive(row != nullptr);
    if (!row) return;
    // The value is a fraction and the text takes whole percent: 0.15 becomes 15.
    DescriptionLoc->SetParameter("PARAM1", std::lround(row->Value * 100));
    DescriptionLoc->SetTerm(term);
}

void ShopUpgradeEntryDisplay::Describe(Fields& f) {
    f.Required("Image", Image).Required("NameLoc", NameLoc).Required("Button", Button);
    f("CurrentLevelDescription", CurrentLevelDescription)("NextLevelDescription", NextLevelDescription);
    f.Required("LevelProgressDisplay", LevelProgressDisplay).Required("MaxLevelSign", MaxLevelSign);
    f.Required("LevelLoc", LevelLoc)("TermNotOwned", TermNotOwned)("TermLevelNumber", TermLevelNumber);
}

void ShopUpgradeEntryDisplay::RefreshCellView() {
    const UpgradeType type = Data.UpgType;
    const int level = Economy->GetUpgradeLevelByType(type);
    const int highestLevel = Economy->GetUpgradeMaxLevelByType(type);
    // At level 3 of 10 these are the rows for 3 and 4; at 0 there is only the next, and at 10 only
    // the current.
    const UpgradesData* current = level > 0 ? Economy->GetUpgradeDefinition(level, type) : nullptr;
    const UpgradesData* next = level < highestLevel ? Economy->GetUpgradeDefinition(level + 1, type) : nullptr;

    Button->Object().SetActive(next != nullptr);
    if (next) Button->Initialize(Economy, level + 1, type, Data.SignalUpgradeBought);
    Image->SetSprite(GameMode->GameModeSkin()->GetUpgradeSkinByType(type).Sprite);

    const UpgradeTypeDefinition* texts = Economy->GetUpgradeTypeDefinition(type);
    // A type without a definition falls back on terms made from its enum name, with Info added for
    // the description.
    NameLoc->SetTerm(texts ? texts->NameTerm.Term() : Term("UI/" + EnumName(type)));
    const Term description = texts ? texts->DescTerm.Term() : Term("UI/" + EnumName(type) + "Info");
    CurrentLevelDescription.Show(current, description);
    NextLevelDescription.Show(next, description);

    // A table need not repeat its highest level in every row.
    const UpgradesData* row = current ? current : next;
    // At level 0 the next row has to supply the maximum. Where MaxLevel is 0 the economy's figure
    // is used, so level 3 with a highest of 10 still reads 3/10.
    ShowLevel(level, row && row->MaxLevel > 0 ? row->MaxLevel.Value() : highestLevel);
}

void ShopUpgradeEntryDisplay::ShowLevel(int level, int maxLevel) {
    const bool isAtMax = level >= maxLevel;
    MaxLevelSign->SetActive(isAtMax);
    LevelProgressDisplay->Object().SetActive(!isAtMax);
    LevelProgressDisplay->SetText(fmt::format("{}/{}", level, maxLevel));
    LevelLoc->SetParameter("PARAM1", level);
    LevelLoc->SetTerm(level > 0 ? TermLevelNumber : TermNotOwned);
}

}  // namespace game
