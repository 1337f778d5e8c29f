#pragma once

#include "framework/core/currencies/regenerating_currency.h"
#include "game/prelude.h"

namespace game {

// What the lucky wheel keeps between its showings.
class LuckyWheel {
public:
    // The spins for a video that are left. Made on first use; the remote key ads_per_day replaces its limits.
    static RegeneratingCurrency& AdsPerDay();
};

}  // namespace game
