/*
 * Draws the row of one unit level from the mode's skin and economy. LinkData in the base copies
 * the row's data and then calls RefreshCellView. Since a row can be reused for another level, each
 * refresh sets the look in full, for discovered and undiscovered units alike, so that nothing is
 * left over from the level shown before.
 */
#include "game/windows/shop/shop_unit_entry_display.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/windows/purchase/unit_purchase_display.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/unit_skin_definition.h"

namespace game {

REGISTER_TYPE(ShopUnitEntryDisplay);

void ShopUnitEntryDisplay::Describe(Fields& f) {
    f.Required("ItemLevel", ItemLevel).Required("ItemName", ItemName);
    f.Required("UnitPurchaseDisplay", UnitPurchaseDisplay)("Shadow", Shadow);
    f.Required("EarningsParent", EarningsParent).Required("EarningsPerSecond", EarningsPerSecond);
    f("NameColor", _nameColor)("UndiscoveredNameColor", _undiscoveredNameColor);
    f("SilhouetteColor", _silhouetteColor)("SilhouetteMaterial", _silhouetteMaterial);
}

void ShopUnitEntryDisplay::RefreshCellView() {
    const int level = Data.Level;
    const auto unit = GameMode->GameModeSkin()->GetUnitSkinByLevel(level);
    UnitPurchaseDisplay->Initialize(GameMode, GameMode->UnitStore(), GameMode->FreeUnitOfferManager(), level);
    UnitPurchaseDisplay->SetUnitLevel(level);
    UnitPurchaseDisplay->SetUnitSprite(unit->SpriteFront());
    ItemLevel->SetText(std::to_string(level));

    // With 7 as the last level discovered, row 7 shows its name and earnings, and row 8 is a
    // silhouette.
    const bool isDiscovered = level <= Economy->CurrentLastUnitLevelDiscovered();
    UnitPurchaseDisplay->ItemImage->SetColor(isDiscovered ? Color::White() : _silhouetteColor);
    // Null takes off the silhouette's material, which a reused row may still have.
    UnitPurchaseDisplay->ItemImage->SetMaterial(isDiscovered ? nullptr : _silhouetteMaterial);
    if (Shadow) Shadow->SetEnabled(isDiscovered);
    ItemName->SetText(isDiscovered ? unit->DisplayName.Translate() : "????");
    ItemName->SetColor(isDiscovered ? _nameColor : _undiscoveredNameColor);
    EarningsParent->SetActive(isDiscovered);
    EarningsPerSecond->SetCurrency(GameMode->PrimaryCurrency(), Economy->GetUnitDefinition(level).EarningsPerSec());
}

}  // namespace game
