/*
 * Registers the definitions of car parts, body details and body shapes, and ties their fields to
 * names.
 */
#include "game/world/skins/car_parts.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(CarPartDefinition);
REGISTER_TYPE(CarBodyDetailDefinition);
REGISTER_TYPE(CarBuildDefinition);

void CarPartSprites::Describe(Fields& f) {
    f("InSlot", InSlot)("OnTrack", OnTrack);
}

void CarPartDefinition::Describe(Fields& f) {
    f("Sprites", Sprites);
}

// The base call comes first and adds Sprites; without it a detail would lose its own pictures.
void CarBodyDetailDefinition::Describe(Fields& f) {
    CarPartDefinition::Describe(f);
    f("IsAffectedByPaintMask", IsAffectedByPaintMask)("UnpaintedState", UnpaintedState);
}

void CarBuildDefinition::Describe(Fields& f) {
    // Both templates are mandatory, while the body sprites may be left out.
    f.Required("TemplateInSlot", TemplateInSlot).Required("TemplateOnTrack", TemplateOnTrack);
    f("BodySpritesOld", BodySpritesOld)("BodySpritesNew", BodySpritesNew);
}

}  // namespace game
