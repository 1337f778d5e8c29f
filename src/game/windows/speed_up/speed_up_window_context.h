#pragma once

#include "engine/core/ref.h"
#include "game/prelude.h"

namespace game {

class SpeedMultiplier;

struct SpeedUpWindowContext {
    Ref<SpeedMultiplier> SpeedEffect;
};

struct SpeedUpWindowResult {
    // At least one activation was added.
    bool SpeedUpActivated = false;
    bool IsNitro = false;
};

}  // namespace game
