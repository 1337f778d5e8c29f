#pragma once

#include "game/board/track/boosts/temporary_multiplier.h"

namespace game {

// The speed-up ("turbo"): the whole track runs faster, and faster still ("nitro") while much time is stored up.
class SpeedMultiplier : public TemporaryMultiplier {
public:
    // What one video or payment adds; a remote value, shared by all modes. The other three are multiples of it.
    static float SecondsPerActivation();
    static float MaxDuration() { return 12 * SecondsPerActivation(); }
    static float DefaultNitroThreshold() { return 6 * SecondsPerActivation(); }
    static float MinNitroThreshold() { return 2 * SecondsPerActivation(); }

    void Describe(Fields& f) override;

    // Announces the timer's state again when the value is not what it was at the last call.
    float MultiplierValue() override;

    // The remaining seconds from which nitro runs; each level of the shop's upgrade takes one activation off.
    float GetNitroThreshold() const;
    bool IsNitroActive() const { return GetRemainingTimeInSeconds() >= GetNitroThreshold(); }

    // Adds the prestige bonus too, and stops at MaxDuration.
    void AddTimeOrStart(float seconds) override;
    void AddTimeOrStart() { AddTimeOrStart(SecondsPerActivation()); }

private:
    void Awake() override;

    float _nitroMultiplierValue = 3;
    float _lastMultiplierValue = 0;
};

}  // namespace game
