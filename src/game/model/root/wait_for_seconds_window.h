#pragma once

#include "engine/core/routine.h"
#include "game/prelude.h"

namespace framework {
class BaseWindowController;
}

namespace game {

// Waits for that much of a window's own time: real time, scaled by its WindowTimeScale.
Routine WaitForSecondsWindow(Ref<BaseWindowController> windowController, float time);

}  // namespace game
