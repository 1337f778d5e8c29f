#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace framework {

// Colours that arrive as text.
class ColorHelper {
public:
    static constexpr float OneOver255 = 1.0f / 255;

    // Reads RRGGBB or RRGGBBAA and ignores every "#". Throws std::out_of_range when the text is too short, and
    // std::invalid_argument when it is not hexadecimal.
    static Color ConvertStringToColor(std::string_view hex);
};

}  // namespace framework
