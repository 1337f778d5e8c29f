/*
 * Lets a shared number be filled from its data field.
 */
#include "game/model/definitions/referenced_float.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(ReferencedFloat);

void ReferencedFloat::Describe(Fields& f) {
    f("Value", _value);
}

}  // namespace game
