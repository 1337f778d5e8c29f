#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/wallet/currency_amount.h"

namespace game {

// A leaf amount, one child picked by weight, or every child by its own chance.
BOOST_DEFINE_ENUM_CLASS(ConditionalRewardType, Reward, OR, AND)

// An amount of a currency, fixed or drawn from a range.
struct RandomCurrencyAmount {
    game::CurrencyID CurrencyID = game::CurrencyID::Undefined;
    bool IsRandom = false;
    // Rounds towards zero, to a multiple of Modulo.
    bool UseModulo = false;
    std::int64_t MinAmount = 0;
    // Not included in the range.
    std::int64_t MaxAmount = 1;
    std::int64_t Modulo = 10;
    std::int64_t Amount = 1;

    void Describe(Fields& f);
    void Check() const;

    CurrencyAmount GetCurrencyAmount() const;
};

// A node of a reward tree, which turns into currency amounts when it is drawn.
struct ConditionalReward {
    ConditionalRewardType Type = ConditionalRewardType::Reward;
    // In percent: the chance of taking part, or the weight among the children of an OR node.
    float Probability = 100;
    // Of a Reward node.
    RandomCurrencyAmount CurAmnt;
    // Of an OR or an AND node.
    std::vector<ConditionalReward> Rewards;

    void Describe(Fields& f);

    // Adds what is drawn to `amounts`. Without `useProbability` this node takes part for sure.
    void GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const;

private:
    const ConditionalReward& PickByWeight() const;
};

// A reward tree that can be found by its ids.
class AMultiReward : public Described {
public:
    std::string RewardID;
    std::string SpecialID;

    void Describe(Fields& f) override;

    virtual const ConditionalReward& GetConditionalReward() const = 0;
};

class CurrencyMultiReward : public AMultiReward {
public:
    CurrencyAmount PurchasePrice;

    void Describe(Fields& f) override;

    const ConditionalReward& GetConditionalReward() const override { return _conditionalReward; }

private:
    ConditionalReward _conditionalReward;
};

}  // namespace game
