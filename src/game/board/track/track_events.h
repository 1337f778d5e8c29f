#pragma once

#include "game/model/events/game_events.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// Speed-up time was gained, and the player should be told.
struct EventSpeedUpNotify : IEvent {
    bool IsNitro = false;
};

struct EventNitroActivated : IEvent {};

// A time skip has been paid.
struct EventTimePotionClaimed : IEvent {
    float Minutes = 0;
    CurrencyAmount Currency{};
};

struct EventOfflineEarningsClaimed : IEvent {
    bool AdWatched = false;
    float RewardMultiplier = 1;
    double OfflineDurationSeconds = 0;
};

}  // namespace game
