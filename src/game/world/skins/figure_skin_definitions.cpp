/*
 * Registers the skins of players, animals, burgers and gems, and names the fields that content
 * fills in for them. A skin's Describe runs its base's first, so the fields that units share come
 * before the figure's own. A burger is also checked for its bun and size, and a player's turbo
 * trail colour is derived here from the jersey.
 */
#include "game/world/skins/figure_skin_definitions.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(PuppetSkinDefinition);
REGISTER_TYPE(AnimalSkinDefinition);
REGISTER_TYPE(BurgerBunType);
REGISTER_TYPE(BurgerSkinDefinition);
REGISTER_TYPE(GemSkinDefinition);

void PuppetSkinDefinition::Describe(Fields& f) {
    AUnitSkinDefinition::Describe(f);
    f("HeadSprite", HeadSprite)("JerseySprite", JerseySprite)("JerseyColor", JerseyColor);
    f("JerseyDetailSprite", JerseyDetailSprite)("JerseyDetailColor", JerseyDetailColor)("NumberColor", NumberColor);
    f("HandSprite", HandSprite)("SleeveDetailSprite", SleeveDetailSprite)("SleeveDetailColor", SleeveDetailColor);
    f("GloveSprite", GloveSprite)("GloveColor", GloveColor);
}

Color PuppetSkinDefinition::GetTurboTrailColor() const {
    constexpr float Whitening = 0.225f;
    return Lerp(JerseyColor.Color, Color::White(), Whitening);
}

void AnimalSkinDefinition::Describe(Fields& f) {
    AUnitSkinDefinition::Describe(f);
    f("PillowColor", PillowColor)("Template", Template)("TrackRunTemplate", TrackRunTemplate);
}

void AFoodSkinDefinition::Describe(Fields& f) {
    AUnitSkinDefinition::Describe(f);
    f("Layers", Layers);
}

void BurgerBunType::Describe(Fields& f) {
    f("TopBun", TopBun)("BottomBun", BottomBun);
}

void BurgerSkinDefinition::Describe(Fields& f) {
    AFoodSkinDefinition::Describe(f);
    f("Bun", Bun)("Scale", Scale)("BunSprinkles", BunSprinkles);
    f("OverrideSprinklesColor", OverrideSprinklesColor)("SprinklesColor", SprinklesColor)("FlagColor", FlagColor);
    f("PaperPlateDetail", PaperPlateDetail)("PaperPlateDetailColor", PaperPlateDetailColor);
    f("BunMaterial", BunMaterial)("OutlinesColor", OutlinesColor);
}

void BurgerSkinDefinition::Check() const {
    AFoodSkinDefinition::Check();
    // Bun is tested before its halves because it is null until content sets it.
    Require(Bun && Bun->TopBun && Bun->BottomBun, "a burger needs a Bun with both TopBun and BottomBun");
    Require(Scale > 0, "a burger's Scale must be above 0");
}

void GemSkinDefinition::Describe(Fields& f) {
    AUnitSkinDefinition::Describe(f);
    f("Template", Template)("PrimaryColor", PrimaryColor);
}

}  // namespace game
