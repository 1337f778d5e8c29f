#pragma once

#include <stdexcept>

#include "engine/core/routine.h"
#include "framework/prelude.h"

namespace framework {

// For routines: resumes that many frames later.
[[nodiscard]] inline Wait WaitForFrames(int frameCount) {
    if (frameCount <= 0) throw std::out_of_range("frameCount: Cannot wait for less that 1 frame");
    return Until([frameCount]() mutable { return frameCount-- <= 0; });
}

}  // namespace framework
