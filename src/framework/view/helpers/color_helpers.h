#pragma once

#include "engine/core/math.h"
#include "framework/prelude.h"

// Copies of a colour with some channels changed. For the alpha alone there is Color::WithA.

namespace framework {

constexpr Color RGB(Color color) {
    return color.WithA(1);
}

constexpr Color WithRGB(Color color, float red, float green, float blue) {
    return {red, green, blue, color.A};
}

constexpr Color WithR(Color color, float red) {
    return WithRGB(color, red, color.G, color.B);
}

constexpr Color WithG(Color color, float green) {
    return WithRGB(color, color.R, green, color.B);
}

constexpr Color WithB(Color color, float blue) {
    return WithRGB(color, color.R, color.G, blue);
}

constexpr Color ClampChannels(Color color) {
    return {Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), Clamp01(color.A)};
}

}  // namespace framework
