#pragma once

#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "framework/core/numbers/sint.h"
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
    // The first entry, in order, whose threshold reaches r; null when none does. Entries at 0 or below never are.
    const MysteryBoxRewardProbabilityPair* PickEntry(float r) const;
};

// The five sub-boxes of a chain, the big box that enough keys open, and how many keys that takes.
class MysteryBoxSystemRewardsObject : public Described {
public:
    static constexpr int SubBoxCount = 5;

    std::vector<MysteryBoxRewardSubBox> SubBoxes;
    std::vector<MysteryBoxRewardProbabilityPair> FinalBundle;
    SInt RequiredKeysAmount = 3;

    void Describe(Fields& f) override;
    // The built-in tables go through the same limits as remote ones.
    void Check() const override { CheckRemote(); }
    // Throws unless every draw ends, every position has its table, the big box pays and is not free for ever.
    void CheckRemote() const;
};

// The reward that a sub-box was found to hold.
struct MysteryBoxRecordsEntry {
    game::RewardType RewardType = game::RewardType::TimeSkip;
    double Amount = 0;

    void Describe(Fields& f);
    bool operator==(const MysteryBoxRecordsEntry&) const = default;
};

}  // namespace game
