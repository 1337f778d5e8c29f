/*
 * Describes, checks and draws from the reward tables of mystery boxes. A sub-box lists its entries
 * with rising thresholds, and PickEntry turns a draw into the first entry that reaches it.
 * CheckRemote refuses tables where a draw up to 1 could find nothing, with IsReachable telling
 * which entries can come up at all.
 */
#include "game/model/definitions/mystery_box_rewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/fields.h"
#include "game/model/remote/remote_config_value.h"

namespace game {

void MysteryBoxRewardProbabilityPair::Describe(Fields& f) {
    f.With<EnumByNameAnyCase>("reward_type", RewardType)("reward_decision_value", RewardDecisionValue);
    f("min_reward_value", MinRewardValue)("max_reward_value", MaxRewardValue);
}

void MysteryBoxRewardSubBox::Describe(Fields& f) {
    f("reward_probability_pairs", RewardProbabilityPairs);
}

namespace {

bool IsGrantable(RewardType type) {
    // There is no default case, so that a compiler can warn when a new reward type is not sorted
    // here.
    switch (type) {
        case RewardType::TimeSkip:
        case RewardType::Diamonds:
        case RewardType::TownTools:
        case RewardType::Cars:
        case RewardType::SpeedUp: return true;
        case RewardType::Unit:
        case RewardType::EarningsMultiplier: return false;
    }
    // Reached only by a value outside the enum, which is not granted.
    return false;
}

void RequireEntry(const MysteryBoxRewardProbabilityPair& entry, std::string_view where) {
    Require(IsGrantable(entry.RewardType),
            fmt::format("{}: a mystery box cannot pay {}", where, EnumName(entry.RewardType)));
    RequireAmounts(entry.MinRewardValue);
}

// Some draw takes the entry at `index`: its threshold is above 0 and above all before it, and those are below 1.
bool IsReachable(const std::vector<MysteryBoxRewardProbabilityPair>& entries, std::size_t index) {
    float before = 0;
    for (std::size_t i = 0; i < index; ++i) {
        // Thresholds of 0 or below are passed over, since PickEntry does not take them either.
        if (entries[i].RewardDecisionValue > 0) before = std::max(before, entries[i].RewardDecisionValue);
    }
    const float own = entries[index].RewardDecisionValue;
    // With thresholds 0.3, 0.3 and 1, the second entry is never reached because the first takes
    // its draws, while the third gets those above 0.3. Anything after a threshold of 1 is out of
    // reach.
    return own > 0 && before < 1 && own > before;
}

}  // namespace

const MysteryBoxRewardProbabilityPair* MysteryBoxRewardSubBox::PickEntry(float r) const {
    const auto found = std::ranges::find_if(RewardProbabilityPairs, [r](const MysteryBoxRewardProbabilityPair& entry) {
        // Thresholds are cumulative bounds, not weights: with 0.2, 0.7 and 1, a draw of 0.2 takes
        // the first entry and 0.5 the second.
        return entry.RewardDecisionValue > 0 && entry.RewardDecisionValue >= r;
    });
    // The pointer leads into the vector, so it holds only while the table is unchanged.
    return found == RewardProbabilityPairs.end() ? nullptr : &*found;
}

REGISTER_TYPE(MysteryBoxSystemRewardsObject);

void MysteryBoxSystemRewardsObject::Describe(Fields& f) {
    f("mystery_box_reward_sub_boxes", SubBoxes)("final_mystery_box_reward_bundle", FinalBundle);
    f("required_keys_amount", RequiredKeysAmount);
}

void MysteryBoxSystemRewardsObject::CheckRemote() const {
    Require(std::ssize(SubBoxes) == SubBoxCount, fmt::format("there must be {} sub-boxes", SubBoxCount));
    for (std::size_t box = 0; box < SubBoxes.size(); ++box) {
        const auto& entries = SubBoxes[box].RewardProbabilityPairs;
        const std::string where = fmt::format("sub-box {}", box);
        // Starting from 0 makes a sub-box without entries fail the threshold check below.
        float highest = 0;
        bool paysWithoutTowns = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            RequireEntry(entries[i], where);
            highest = std::max(highest, entries[i].RewardDecisionValue);
            // The entry must also be reachable: diamonds listed at 1 after tools at 1 would not
            // count.
            paysWithoutTowns |= entries[i].RewardType != RewardType::TownTools && IsReachable(entries, i);
        }
        Require(highest >= 1, where + ": its highest threshold must be 1 or more, so that every draw takes an entry");
        Require(paysWithoutTowns, where + ": some draw must take an entry other than tools, for a game without towns");
    }
    Require(!FinalBundle.empty(), "the big box must pay something");
    std::set<RewardType> types;
    for (const MysteryBoxRewardProbabilityPair& entry : FinalBundle) {
        RequireEntry(entry, "the big box");
        Require(types.insert(entry.RewardType).second,
                fmt::format("the big box pays {} twice", EnumName(entry.RewardType)));
    }
    Require(RequiredKeysAmount >= 1, "the big box must take at least one key");
}

void MysteryBoxRecordsEntry::Describe(Fields& f) {
    f("RewardType", RewardType)("Amount", Amount);
}

}  // namespace game
