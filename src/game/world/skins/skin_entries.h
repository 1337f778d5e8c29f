#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/math.h"
#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
class TextStyle;
}  // namespace engine

// The small records that a game mode's skin is made of.
namespace game {

enum class PrestigeUpgradeType;
enum class TownBuildingID;
enum class UpgradeType;
enum class WorkshopUpgradeType;

// A box of one quality. Where only one of its two states is drawn, that serves for both.
class BoxSkinDefinition {
public:
    void Describe(Fields& f);

    const std::shared_ptr<Sprite>& OpenSprite() const { return _openSprite ? _openSprite : _closedSprite; }
    const std::shared_ptr<Sprite>& ClosedSprite() const { return _closedSprite ? _closedSprite : _openSprite; }

    std::shared_ptr<Sprite> CoverSprite;

private:
    std::shared_ptr<Sprite> _openSprite;
    std::shared_ptr<Sprite> _closedSprite;
};

// The picture of one kind of upgrade.
template <class TType>
struct TypedSprite {
    void Describe(Fields& f);

    std::shared_ptr<engine::Sprite> Sprite;
    TType UpgradeType{};
};

using UpgradeSkinDefinition = TypedSprite<UpgradeType>;
using WorkshopSkinDefinition = TypedSprite<WorkshopUpgradeType>;
using TownPrestigeUpgradeSkinDefinition = TypedSprite<PrestigeUpgradeType>;

struct TownBuildingSkinDefinition {
    void Describe(Fields& f);

    std::shared_ptr<engine::Sprite> Sprite;
    TownBuildingID BuildingID{};
};

// The pictures of the towns, which modes can share.
class TownSkin : public Described {
public:
    void Describe(Fields& f) override;

    std::vector<TownBuildingSkinDefinition> TownBuildingsSkins;
    std::vector<TownPrestigeUpgradeSkinDefinition> TownPrestigeUpgradesSkins;
};

// The look of the big counter at the top of the screen.
struct MainCurrencySkin {
    void Describe(Fields& f);

    std::shared_ptr<TextStyle> CurrencyFontMaterial;
    Color BackgroundColor;
    Color MainCurrencyColor;
    Color CurrencyPerSecondColor;
    Color GlowColor;
    Color GlowCircleColor;
    Color FlashColor;
};

// The look of the button that leads into the mode while it is a live event, or back to it.
struct EventButtonSkin {
    void Describe(Fields& f);

    Term NameTerm;
    Color ButtonColor;
    Color BlinkingColor;
    std::shared_ptr<Sprite> ButtonIcon;
};

// A prestige bonus as the player reads it: "+15%", "-7%", "+30s". Empty for an unknown type.
std::string FormatPrestigeUpgradeValue(PrestigeUpgradeType type, float value);

}  // namespace game
