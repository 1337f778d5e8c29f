#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace game {

// Recognises the quick vertical stroke that changes the town.
class TownSwipe {
public:
    enum class Direction { Up, Down };

    // Call it once a frame. Answers a direction in the frame in which such a stroke ends.
    std::optional<Direction> Read();
    // Forgets the stroke under way.
    void Cancel() { _start.reset(); }

private:
    // In screen widths.
    std::optional<Vec2> _start;
    double _startTime = 0;
};

}  // namespace game
