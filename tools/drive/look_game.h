#pragma once

#include "engine/core/value.h"

namespace drive {

// Adds the members of a look that need to know the game.
void LookAtGame(engine::Value& look);

}  // namespace drive
