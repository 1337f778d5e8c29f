#pragma once

#include "engine/core/described.h"
#include "engine/core/math.h"
#include "game/prelude.h"

namespace game {

// The paint on one grey-scale part of a unit. shaders/colorize.glsl says what the three shading values do.
struct UnitMaterial {
    void Describe(Fields& f);

    engine::Color Color;
    float Shininess = 0;
    float Glossiness = 0;
    float MidtoneBoost = 0;
};

}  // namespace game
