/*
 * Describes the fields of a plane's skin and answers which parts the plane has. The answer comes
 * from what was filled in: a part exists when its definition is set, and the wings and the top
 * attachment are looked up inside the definitions that hold them.
 */
#include "game/world/skins/plane_skin_definition.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/world/views/plane_view.h"

namespace game {

REGISTER_TYPE(PlaneSkinDefinition);

void PlaneSkinDefinition::Describe(Fields& f) {
    AVehicleSkinDefinition::Describe(f);
    f.Required("Body", Body)("BodyMaterial", BodyMaterial);
    f("Propeller", Propeller)("UsePropellerMaterial", UsePropellerMaterial)("PropellerMaterial", PropellerMaterial);
    f("Tail", Tail)("UseTailMaterial", UseTailMaterial)("TailMaterial", TailMaterial);
    f("Wings", Wings)("WingsSkin", WingsSkin)("DetailColors", DetailColors);
    f("SpriteTop", _spriteTop);
}

bool PlaneSkinDefinition::HasPart(PlanePartType type) const {
    // The enumerators are single bits, but whole values are compared: Tail with WingLeft is 2 + 4
    // = 6, which matches no case and gives false.
    switch (type) {
        case PlanePartType::Any:
        case PlanePartType::Undefined: return true;
        case PlanePartType::Propeller: return Propeller != nullptr;
        case PlanePartType::Tail: return Tail != nullptr;
        case PlanePartType::WingLeft: return Wings && Wings->HasLeftWing();
        case PlanePartType::WingRight: return Wings && Wings->HasRightWing();
        // The attachment is a trait of the front body template, so each pointer on the way is
        // tested before it is followed.
        case PlanePartType::TopAttachment: return Body && Body->BodyTemplate && Body->BodyTemplate->HasTopAttachment;
    }
    return false;
}

}  // namespace game
