/*
 * Ties the fields of the car, neon car and truck skins to their names and answers which parts a
 * skin has. Each derived Describe calls its base first, so a truck also carries all the car and
 * unit fields.
 */
#include "game/world/skins/car_skin_definition.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {

REGISTER_TYPE(CarSkinDefinition);
REGISTER_TYPE(NeonCarSkinDefinition);
REGISTER_TYPE(TruckSkinDefinition);

void BodyDetailLayer::Describe(Fields& f) {
    f("BodyDetail", BodyDetail)("BodyDetailMaterial", BodyDetailMaterial);
}

void CarSkinDefinition::Describe(Fields& f) {
    AUnitSkinDefinition::Describe(f);
    // Build is the one mandatory field added here; the other parts may stay null, which HasPart
    // reports.
    f.Required("Build", Build)("BodyMaterial", BodyMaterial);
    f("FrontAttachment", FrontAttachment)("FrontAttachmentMaterial", FrontAttachmentMaterial);
    f("BackAttachment", BackAttachment)("BackAttachmentMaterial", BackAttachmentMaterial);
    f("Wheel", Wheel)("WheelMaterial", WheelMaterial);
    f("WheelDetail", WheelDetail)("WheelDetailMaterial", WheelDetailMaterial);
    f("BodyDetailLayers", BodyDetailLayers)("SpriteTop", _spriteTop);
}

// Any and Undefined name no particular part, so every skin passes. BodyDetail asks only for at
// least one layer, not whether that layer's BodyDetail is set.
bool CarSkinDefinition::HasPart(CarPartType type) const {
    switch (type) {
        case CarPartType::Any:
        case CarPartType::Undefined: return true;
        case CarPartType::FrontAttachment: return FrontAttachment != nullptr;
        case CarPartType::BackAttachment: return BackAttachment != nullptr;
        case CarPartType::Wheel: return Wheel != nullptr;
        case CarPartType::WheelDetail: return WheelDetail != nullptr;
        case CarPartType::BodyDetail: return !BodyDetailLayers.empty();
    }
    // Reached by values that are no enumerator, such as 5 from FrontAttachment and Wheel combined.
    return false;
}

void NeonCarSkinDefinition::Describe(Fields& f) {
    CarSkinDefinition::Describe(f);
    f("NeonMaterial", NeonMaterial);
}

void CargoDetailLayer::Describe(Fields& f) {
    f("CargoDetail", CargoDetail)("CargoDetailMaterial", CargoDetailMaterial);
}

void TruckSkinDefinition::Describe(Fields& f) {
    CarSkinDefinition::Describe(f);
    f("CargoDetailLayers", CargoDetailLayers);
}

}  // namespace game
