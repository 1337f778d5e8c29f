/*
 * Describes a unit skin's fields: number and display name are required, the front sprite is not.
 */
#include "game/world/skins/unit_skin_definition.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {

void AUnitSkinDefinition::Describe(Fields& f) {
    f.Required("Number", Number).Required("DisplayName", DisplayName)("SpriteFront", _spriteFront);
}

}  // namespace game
