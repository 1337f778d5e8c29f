/*
 * Runs the turbo and decides when enough time is stored for nitro. The seconds per activation set
 * the scale for all limits: at the default of 150 the timer holds up to 1800 seconds, and nitro
 * starts at 900 without upgrades.
 */
#include "game/board/track/boosts/speed_multiplier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(SpeedMultiplier);

namespace {

constexpr int DefaultSecondsPerActivation = 150;
PerRun<std::optional<int>> remoteSecondsPerActivation;

}  // namespace

float SpeedMultiplier::SecondsPerActivation() {
    return static_cast<float>(remoteSecondsPerActivation->value_or(DefaultSecondsPerActivation));
}

void SpeedMultiplier::Describe(Fields& f) {
    TemporaryMultiplier::Describe(f);
    f("NitroMultiplierValue", _nitroMultiplierValue);
}

void SpeedMultiplier::Awake() {
    const auto take = [](const RemoteConfigValue& value) {
        // Without a remote value the default stays in force.
        if (value.HasValue()) *remoteSecondsPerActivation = value.AsAmount<int>();
    };
    RemoteConfigFetcher::GetValue("speedup_sec_per_activation", {this, take});
}

// Passing the nitro threshold is noticed only when somebody reads the value, so the change is
// announced from here. Differences up to 0.1 are ignored.
float SpeedMultiplier::MultiplierValue() {
    const float value = IsNitroActive() ? _nitroMultiplierValue : TemporaryMultiplier::MultiplierValue();
    if (std::abs(value - _lastMultiplierValue) > 0.1f) {
        // Stored first, because the listeners read the value in their turn.
        _lastMultiplierValue = value;
        SignalOnTimerStateChange.Dispatch(State());
    }
    return value;
}

float SpeedMultiplier::GetNitroThreshold() const {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return MaxDuration();

    // At 150 seconds, three upgrade levels give 900 - 450 = 450. Five would give 150, which the
    // floor raises to 300.
    const float reduction = SecondsPerActivation() * static_cast<float>(mode->Economy()->ShopNitroUpgrade());
    return std::max(MinNitroThreshold(), DefaultNitroThreshold() - reduction);
}

void SpeedMultiplier::AddTimeOrStart(float seconds) {
    const auto bonus = static_cast<float>(RoundToInt(GameMode::Current()->Economy()->PrestigeTurboTimeUpgrade()));
    // With 1700 of 1800 seconds left, the room is 100, and an addition of 150 is cut to that.
    const float room = MaxDuration() - static_cast<float>(GetRemainingTimeInSeconds());
    TemporaryMultiplier::AddTimeOrStart(std::min(bonus + seconds, room));
}

}  // namespace game
