#pragma once

#include <string>

#include "framework/core/utilities/term_selector.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// What the "MultiplyReward" window is opened with.
struct MultiplyRewardContext {
    CurrencyAmount BaseRewardAmount;
    CurrencyAmount MultipliedRewardAmount;
    Term HintTerm;
    int Multiplier = 0;
    std::string VideoLocationID;
    std::string AnalyticsResultEventID;
};

// The opener adds one amount or the other.
struct MultiplyRewardResult {
    CurrencyAmount BaseRewardAmount;
    CurrencyAmount MultipliedRewardAmount;
    int OfferedMultiplier = 0;
    bool Multiplied = false;
};

// How one feature offers to multiply its rewards.
struct MultiplyRewardPreset {
    void Describe(Fields& f);

    MultiplyRewardContext GetContextInstance(const CurrencyAmount& base) const;

    TermSelector HintTerm;
    int Multiplier = 2;
    std::string VideoLocationID;
    std::string AnalyticsResultEventID;
};

}  // namespace game
