/*
 * Names a paint's colour and its three shading values to a Fields object.
 */
#include "game/world/views/unit_material.h"

#include "engine/core/fields.h"

namespace game {

void UnitMaterial::Describe(Fields& f) {
    f("Color", Color)("Shininess", Shininess)("Glossiness", Glossiness)("MidtoneBoost", MidtoneBoost);
}

}  // namespace game
