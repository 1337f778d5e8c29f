/*
 * Describes the paint delay, to which derived build animations add their own fields.
 */
#include "game/world/views/build/unit_build_animation.h"

#include "engine/core/fields.h"

namespace game {

void AUnitBuildAnimation::Describe(Fields& f) {
    f("PaintDelay", PaintDelay);
}

}  // namespace game
