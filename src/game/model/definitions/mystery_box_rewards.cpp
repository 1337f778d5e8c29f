#include "game/model/definitions/mystery_box_rewards.h"

#include "engine/core/fields.h"

namespace game {

void MysteryBoxRewardProbabilityPair::Describe(Fields& f) {
    f.With<EnumByName>("reward_type", RewardType)("reward_decision_value", RewardDecisionValue);
    f("min_reward_value", MinRewardValue)("max_reward_value", MaxRewardValue);
}

void MysteryBoxRewardSubBox::Describe(Fields& f) {
    f("reward_probability_pairs", RewardProbabilityPairs);
}

void MysteryBoxRecordsEntry::Describe(Fields& f) {
    f("RewardType", RewardType)("Amount", Amount);
}

}  // namespace game
