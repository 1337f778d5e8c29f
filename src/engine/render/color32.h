#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A colour with a byte for each channel, as vertices and pixels hold it.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : R(r), G(g), B(b), A(a) {}
    constexpr Color32(const Color& color)
        : Color32(ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)) {}

    constexpr Color ToColor() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
    bool operator==(const Color32&) const = default;

    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

}  // namespace engine
