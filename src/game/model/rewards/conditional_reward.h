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

// A part of a reward tree, which turns into currency amounts when it is drawn.
class IConditionalReward {
public:
    virtual ~IConditionalReward() = default;

    // Adds what is drawn to `amounts`. Without `useProbability` this part takes part for sure.
    virtual void GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const = 0;

    // In percent: the chance of taking part, or the weight among the children of an OR node.
    float Probability = 100;

protected:
    bool DrawTakesPart(bool useProbability) const;
};

// A leaf: one amount.
class ConditionalRewardBase : public RandomCurrencyAmount, public IConditionalReward {
public:
    void Describe(Fields& f);
    void GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const override;
};

// A node: an amount of its own, or a choice among its children.
class AConditionalReward : public IConditionalReward {
public:
    ConditionalRewardType Type = ConditionalRewardType::Reward;
    // Of a Reward node.
    RandomCurrencyAmount CurAmnt;

    void GenerateCurrencyAmounts(std::vector<CurrencyAmount>& amounts, bool useProbability) const override;
    // Null where there is no such child.
    virtual const IConditionalReward* GetRewardsAt(int index) const = 0;
    virtual int GetNumOfRewards() const = 0;

private:
    const IConditionalReward& PickByWeight() const;
};

template <class Child>
class ConditionalRewardLevel : public AConditionalReward {
public:
    // Of an OR or an AND node.
    std::vector<Child> Rewards;

    void Describe(Fields& f);
    const IConditionalReward* GetRewardsAt(int index) const override {
        return index >= 0 && index < GetNumOfRewards() ? &Rewards[index] : nullptr;
    }
    int GetNumOfRewards() const override { return static_cast<int>(Rewards.size()); }
};

using ConditionalRewardLevel1 = ConditionalRewardLevel<ConditionalRewardBase>;
using ConditionalRewardLevel2 = ConditionalRewardLevel<ConditionalRewardLevel1>;
using ConditionalRewardLevel3 = ConditionalRewardLevel<ConditionalRewardLevel2>;

// A reward tree that can be found by its ids.
class AMultiReward : public Described {
public:
    std::string RewardID;
    std::string SpecialID;

    void Describe(Fields& f) override;

    virtual const AConditionalReward& GetConditionalReward() const = 0;
};

class CurrencyMultiReward : public AMultiReward {
public:
    CurrencyAmount PurchasePrice;

    void Describe(Fields& f) override;

    const AConditionalReward& GetConditionalReward() const override { return _conditionalReward; }

private:
    ConditionalRewardLevel3 _conditionalReward;
};

}  // namespace game
