#pragma once

#include "engine/core/described.h"
#include "game/prelude.h"

namespace game {

// An arc in degrees, both ends included. It may pass through 0.
struct AngleRange {
    float From = 0;
    float To = 0;

    static bool Contains(float from, float to, float angle);
    // From 0 up to but not including 360.
    static float To360Range(float angle);

    void Describe(Fields& f);

    bool Contains(float angle) const { return Contains(From, To, angle); }
};

}  // namespace game
