#include "game/model/rewards/conditional_reward.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "framework/core/math/math_helper.h"

namespace game {

REGISTER_TYPE(CurrencyMultiReward);

void RandomCurrencyAmount::Describe(Fields& f) {
    f("CurrencyID", CurrencyID)("Amount", Amount);
    f("IsRandom", IsRandom)("MinAmount", MinAmount)("MaxAmount", MaxAmount);
    f("UseModulo", UseModulo)("Modulo", Modulo);
}

void RandomCurrencyAmount::Check() const {
    Require(!UseModulo || Modulo > 0, "Modulo must be above 0");
    Require(!IsRandom || MinAmount <= MaxAmount, "MinAmount must not be above MaxAmount");
}

CurrencyAmount RandomCurrencyAmount::GetCurrencyAmount() const {
    std::int64_t amount = IsRandom ? MathHelper::RandomRange(MinAmount, MaxAmount) : Amount;
    if (UseModulo) amount -= amount % Modulo;
    return {CurrencyID, static_cast<double>(amount)};
}

void ConditionalReward::Describe(Fields& f) {
    f("Type", Type)("Probability", Probability)("CurAmnt", CurAmnt)("Rewards", Rewards);
}

void ConditionalReward::GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const {
    if (useProbability && Probability < 100 && Random::Shared().DoubleValue() >= Probability * 0.01) return;

    switch (Type) {
        case ConditionalRewardType::Reward:
            CurrencyAmount::AddCurrencyAmount(amounts, CurAmnt.GetCurrencyAmount());
            return;
        case ConditionalRewardType::OR:
            if (!Rewards.empty()) PickByWeight().GenerateCurrencyAmounts(amounts, false);
            return;
        case ConditionalRewardType::AND:
            for (const ConditionalReward& child : Rewards) child.GenerateCurrencyAmounts(amounts, true);
            return;
    }
    throw std::out_of_range("Type");
}

const ConditionalReward& ConditionalReward::PickByWeight() const {
    std::vector<float> weights;
    for (const ConditionalReward& child : Rewards) weights.push_back(child.Probability);
    return Rewards.at(MathHelper::RandomWeighted(weights));
}

void AMultiReward::Describe(Fields& f) {
    f("RewardID", RewardID)("SpecialID", SpecialID);
}

void CurrencyMultiReward::Describe(Fields& f) {
    AMultiReward::Describe(f);
    f("PurchasePrice", PurchasePrice)("ConditionalReward", _conditionalReward);
}

}  // namespace game
