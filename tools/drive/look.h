#pragma once

#include "engine/core/value.h"
#include "engine/scene/transform.h"

namespace drive {

// Describes the present as a player sees it; docs/driver.md lists the members. Changes nothing in the game.
engine::Value Look();

// {"x", "y"} of the middle of a rectangle, in window pixels.
engine::Value CentreOf(const engine::Transform& transform);

}  // namespace drive
