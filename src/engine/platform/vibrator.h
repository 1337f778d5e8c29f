#pragma once

#include <cstdint>
#include <span>

#include "engine/core/signal.h"

namespace engine {

// The device's vibration motor. A desktop has none, so there a request goes no further than its signal.
class Vibrator {
public:
    static void Vibrate(std::int64_t milliseconds) { OnPulse.Dispatch(milliseconds); }
    // Pauses and pulses in turn, in milliseconds. `repeat` is the index to go on from at the end, or -1 to stop there.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat) { OnPattern.Dispatch(pattern, repeat); }

    static inline PerRunSignal<std::int64_t> OnPulse;
    static inline PerRunSignal<std::span<const std::int64_t>, int> OnPattern;
};

}  // namespace engine
