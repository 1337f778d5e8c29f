#pragma once

#include <cstdint>
#include <span>

namespace services {

// The lengths of the game's pulses, in milliseconds.
enum class VibrationIntensity : std::int64_t { Light = 9, Moderate = 12, Strong = 20 };

// Short pulses that answer the player's touches, if the player has switched them on.
class Vibrations {
public:
    // Off until the app data is loaded.
    static bool VibrationsEnabled();
    static void SetVibrationsEnabled(bool enabled);

    static void Vibrate(VibrationIntensity intensity) { Vibrate(static_cast<std::int64_t>(intensity)); }
    static void Vibrate(std::int64_t milliseconds);
    // A pattern does not consult the switch.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat);
};

}  // namespace services
