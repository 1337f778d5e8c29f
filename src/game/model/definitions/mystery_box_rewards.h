#pragma once

#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/prelude.h"

namespace game {

// What mystery boxes and offers pay. Cars are golden boxes.
BOOST_DEFINE_ENUM_CLASS(RewardType, TimeSkip, Diamonds, TownTools, Cars, SpeedUp, Unit, EarningsMultiplier)

// One candidate reward of a sub-box.
struct MysteryBoxRewardProbabilityPair {
    game::RewardType RewardType = game::RewardType::TimeSkip;
    float MinRewardValue = 0;
    float MaxRewardValue = 0;
    float RewardDecisionValue = 0;

    void Describe(Fields& f);
};

struct MysteryBoxRewardSubBox {
    std::vector<MysteryBoxRewardProbabilityPair> RewardProbabilityPairs;

    void Describe(Fields& f);
};

// The reward that a sub-box was found to hold.
struct MysteryBoxRecordsEntry {
    game::RewardType RewardType = game::RewardType::TimeSkip;
    double Amount = 0;

    void Describe(Fields& f);
    bool operator==(const MysteryBoxRecordsEntry&) const = default;
};

}  // namespace game
