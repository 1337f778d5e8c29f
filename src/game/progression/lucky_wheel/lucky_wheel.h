#pragma once

#include <memory>

#include "framework/core/currencies/regenerating_currency.h"
#include "framework/core/events/event_aggregator.h"
#include "game/prelude.h"

namespace game {

class LuckyGameReward;

// A spin has started; its reward is already paid.
struct EventLuckyWheelSpin : IEvent {
    bool AdWatched = false;
    double GemsSpent = 0;
    std::shared_ptr<LuckyGameReward> Reward{};
};

// The wheel has stopped.
struct EventLuckyWheelSpinFinished : IEvent {};

// What the lucky wheel keeps between its showings.
class LuckyWheel {
public:
    // The spins for a video that are left. Made on first use; the remote key ads_per_day replaces its limits.
    static RegeneratingCurrency& AdsPerDay();
    // The lifetime unit level from which the wheel is offered; the remote key lucky_game_unlock_unit_lvl replaces it.
    static int UnlockUnitLevel();
    // Brings the wheel to the top: opens it, or opens it again above what covers it.
    static void OpenOnTop();
};

}  // namespace game
