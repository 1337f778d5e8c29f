/*
 * Binds the small records of a mode's skin to their field names and turns a prestige bonus into
 * the text shown for it. Only the town skin is registered as a type; the other records are plain
 * ones, described through their own Describe.
 */
#include "game/world/skins/skin_entries.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/text_style.h"
#include "game/model/economy/upgrade_types.h"
#include "game/model/town/town_world_definition.h"

namespace game {

REGISTER_TYPE(TownSkin);

void BoxSkinDefinition::Describe(Fields& f) {
    // Either state may be left out, as the getters fall back from one to the other; with neither
    // set, both return null.
    f("OpenSprite", _openSprite)("ClosedSprite", _closedSprite)("CoverSprite", CoverSprite);
}

// The body is defined here and not in the header, so other sources can link only against the
// instantiations below. A further kind of upgrade needs its own line there.
template <class TType>
void TypedSprite<TType>::Describe(Fields& f) {
    f("Sprite", Sprite).Required("UpgradeType", UpgradeType);
}

template struct TypedSprite<UpgradeType>;
template struct TypedSprite<WorkshopUpgradeType>;
template struct TypedSprite<PrestigeUpgradeType>;

void TownBuildingSkinDefinition::Describe(Fields& f) {
    f("Sprite", Sprite).Required("BuildingID", BuildingID);
}

void TownSkin::Describe(Fields& f) {
    f("TownBuildingsSkins", TownBuildingsSkins)("TownPrestigeUpgradesSkins", TownPrestigeUpgradesSkins);
}

void MainCurrencySkin::Describe(Fields& f) {
    f("CurrencyFontMaterial", CurrencyFontMaterial)("BackgroundColor", BackgroundColor);
    f("MainCurrencyColor", MainCurrencyColor)("CurrencyPerSecondColor", CurrencyPerSecondColor);
    f("GlowColor", GlowColor)("GlowCircleColor", GlowCircleColor)("FlashColor", FlashColor);
}

void EventButtonSkin::Describe(Fields& f) {
    f("NameTerm", NameTerm)("ButtonColor", ButtonColor)("BlinkingColor", BlinkingColor)("ButtonIcon", ButtonIcon);
}

// Percentages are stored as fractions and seconds as they are: a Speed of 0.15 gives "+15%", while
// a TurboTime of 30 gives "+30s".
std::string FormatPrestigeUpgradeValue(PrestigeUpgradeType type, float value) {
    using enum PrestigeUpgradeType;
    switch (type) {
        case EarningsPercentage:
        case Speed:
        case OfflineEarningsMaxHourlyBonus:
        case QuestBonus: return fmt::format("+{}%", RoundToInt(value * 100));
        // Discounts are stored as positive amounts and the sign is added by the format, so 0.07
        // reads "-7%".
        case UnitPriceDiscount:
        case UpgradesDiscount: {
            // A discount that rounds to nothing reads "0%": "-0%" would look like a negative amount.
            const int percent = RoundToInt(value * 100);
            return percent == 0 ? "0%" : fmt::format("-{}%", percent);
        }
        case Autoplay:
        case TurboTime: return fmt::format("+{}s", RoundToInt(value));
        // A plain amount, neither scaled nor given a unit: 5 reads "+5".
        case FreeDiamondsBonusAmount: return fmt::format("+{}", RoundToInt(value));
        default: return {};
    }
}

}  // namespace game
