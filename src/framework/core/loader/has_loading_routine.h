#pragma once

#include "engine/core/routine.h"
#include "framework/prelude.h"

namespace framework {

// A component whose start-up work the scene loader runs and waits for. It must be the first such component of a root
// object, in a scene that is listed with RunLoadingRoutines.
class IHasLoadingRoutine {
public:
    virtual ~IHasLoadingRoutine() = default;

    virtual Routine LoadingRoutine() = 0;
    // From 0 to 1. The loader goes on only when it has reached 1.
    virtual float GetLoadingProgress() = 0;
};

}  // namespace framework
