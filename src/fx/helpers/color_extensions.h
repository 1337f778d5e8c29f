#pragma once

#include <cstdint>
#include <string>

#include "engine/render/color32.h"
#include "fx/prelude.h"

namespace fx {

// Rounds down.
inline std::uint8_t ConvertToByte(float channel) {
    return SaturatingCast<std::uint8_t>(Clamp01(channel) * 255);
}

inline Color WithAlpha(const Color& color, float alpha) {
    return color.WithA(alpha);
}

// "#FF7F00", without the alpha.
inline std::string ToHexString(const Color& color) {
    return fmt::format("#{0:02X}{1:02X}{2:02X}", ConvertToByte(color.R), ConvertToByte(color.G),
                       ConvertToByte(color.B));
}

// "FF8000FF", rounded so that it reads back as the same colour.
inline std::string ToHexRgba(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.R, color.G, color.B, color.A);
}

}  // namespace fx
