#pragma once

#include <cstdint>

#include "engine/core/described.h"
#include "framework/prelude.h"

namespace framework {

// The "numbers" section of the settings. Builds that are to read each other's saves must agree on the mask.
struct ProtectedNumberSettings : Described {
    // Plain defaults where there is no content, as in tools.
    static const ProtectedNumberSettings& Current();

    void Describe(Fields& f) override;
    void Check() const override;

    std::uint32_t ScrambleMask = 0;
    // How much of a double goes into its first part. One half keeps every amount exact.
    double SplitFraction = 0.5;
};

// The transform that keeps protected numbers from being searched for: a perfect shuffle of 32 bits, then a mask.
namespace scramble {

// A number in memory uses this mask and takes on that of the settings when it is saved, so that it can be made before
// the settings are loaded and arithmetic never has to look them up.
inline constexpr std::uint32_t MemoryMask = 0x9E3779B9;

constexpr std::uint32_t DeltaSwap(std::uint32_t bits, std::uint32_t selected, int distance) {
    const std::uint32_t differing = (bits ^ (bits >> distance)) & selected;
    return bits ^ differing ^ (differing << distance);
}

constexpr std::uint32_t Scramble(std::uint32_t bits) {
    bits = DeltaSwap(bits, 0x0000FF00, 8);
    bits = DeltaSwap(bits, 0x00F000F0, 4);
    bits = DeltaSwap(bits, 0x0C0C0C0C, 2);
    bits = DeltaSwap(bits, 0x22222222, 1);
    return bits ^ MemoryMask;
}

constexpr std::uint32_t Unscramble(std::uint32_t bits) {
    bits = DeltaSwap(bits ^ MemoryMask, 0x22222222, 1);
    bits = DeltaSwap(bits, 0x0C0C0C0C, 2);
    bits = DeltaSwap(bits, 0x00F000F0, 4);
    return DeltaSwap(bits, 0x0000FF00, 8);
}

// XOR with this turns the form in memory into the stored one, and back.
inline std::uint32_t StorageKey() {
    return MemoryMask ^ ProtectedNumberSettings::Current().ScrambleMask;
}

}  // namespace scramble
}  // namespace framework
