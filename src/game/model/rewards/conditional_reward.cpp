/*
 * Draws a reward tree into a list of currency amounts. GenerateCurrencyAmounts starts at a node
 * and calls itself on the chosen children, and all branches add to the one list that the caller
 * passes in. Each part first rolls its own chance, unless its parent has already settled that it
 * takes part. CurrencyMultiReward holds a tree with up to three levels of nodes above the leaves.
 */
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
    // GetCurrencyAmount divides by Modulo, so 0 must not get through while UseModulo is set.
    Require(!UseModulo || Modulo > 0, "Modulo must be above 0");
    Require(!IsRandom || MinAmount <= MaxAmount, "MinAmount must not be above MaxAmount");
}

CurrencyAmount RandomCurrencyAmount::GetCurrencyAmount() const {
    std::int64_t amount = IsRandom ? MathHelper::RandomRange(MinAmount, MaxAmount) : Amount;
    // With Modulo 10, an amount of 47 loses 7 and gives 40, and -47 gives -40. A drawn amount can
    // so end up below MinAmount.
    if (UseModulo) amount -= amount % Modulo;
    return {CurrencyID, static_cast<double>(amount)};
}

bool IConditionalReward::DrawTakesPart(bool useProbability) const {
    // A certain part returns before the draw and uses up no random number. A Probability of 25
    // needs a draw below 0.25.
    return !useProbability || Probability >= 100 || Random::Shared().DoubleValue() < Probability * 0.01;
}

void ConditionalRewardBase::Describe(Fields& f) {
    RandomCurrencyAmount::Describe(f);
    f("Probability", Probability);
}

void ConditionalRewardBase::GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const {
    if (DrawTakesPart(useProbability)) CurrencyAmount::AddCurrencyAmount(amounts, GetCurrencyAmount());
}

void AConditionalReward::GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const {
    if (!DrawTakesPart(useProbability)) return;

    switch (Type) {
        case ConditionalRewardType::Reward:
            CurrencyAmount::AddCurrencyAmount(amounts, CurAmnt.GetCurrencyAmount());
            return;
        case ConditionalRewardType::OR:
            // The child's Probability has already served as its weight, so false keeps it from
            // being rolled a second time. An OR node without children adds nothing.
            if (GetNumOfRewards() > 0) PickByWeight().GenerateCurrencyAmounts(amounts, false);
            return;
        case ConditionalRewardType::AND:
            // Here nothing has been rolled for the children yet, so each decides for itself, and
            // none or all of them may pay.
            for (int i = 0; i < GetNumOfRewards(); ++i) GetRewardsAt(i)->GenerateCurrencyAmounts(amounts, true);
            return;
    }
    throw std::out_of_range("Type");
}

const IConditionalReward& AConditionalReward::PickByWeight() const {
    std::vector<float> weights;
    for (int i = 0; i < GetNumOfRewards(); ++i) weights.push_back(GetRewardsAt(i)->Probability);
    // The weights are in child order, so the index drawn from them is also the index of the child.
    return *GetRewardsAt(MathHelper::RandomWeighted(weights));
}

template <class Child>
void ConditionalRewardLevel<Child>::Describe(Fields& f) {
    f("Type", Type)("Probability", Probability)("CurAmnt", CurAmnt)("Rewards", Rewards);
}

// Describe is defined in this source file, so each level that others use has to be instantiated
// here; a further level needs its own line.
template class ConditionalRewardLevel<ConditionalRewardBase>;
template class ConditionalRewardLevel<ConditionalRewardLevel1>;
template class ConditionalRewardLevel<ConditionalRewardLevel2>;

void AMultiReward::Describe(Fields& f) {
    f("RewardID", RewardID)("SpecialID", SpecialID);
}

void CurrencyMultiReward::Describe(Fields& f) {
    AMultiReward::Describe(f);
    f("PurchasePrice", PurchasePrice)("ConditionalReward", _conditionalReward);
}

}  // namespace game
