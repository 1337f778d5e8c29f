#pragma once

#include <limits>

#include "framework/prelude.h"

namespace framework {

// The budget of a pass that shows or hides views over several frames. A pass is known by its token: keep the same one
// to resume it. A token made without arguments never interrupts.
class DelayToken : public Tracked {
public:
    DelayToken() = default;
    explicit DelayToken(int forcedExecutions, float maxFrameTime = 0.01666f)
        : RemainingForcedExecutions(forcedExecutions), MaxFrameTime(maxFrameTime) {}

    bool ShouldExecute() const;
    int DecrementForcedExecutions() { return --RemainingForcedExecutions; }

    // This many views are served whatever the time.
    int RemainingForcedExecutions = std::numeric_limits<int>::max();
    float MaxFrameTime = std::numeric_limits<float>::max();
};

}  // namespace framework
