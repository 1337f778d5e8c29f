#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/locale/term.h"
#include "framework/core/numbers/sdouble.h"
#include "framework/core/numbers/sint.h"
#include "game/model/economy/upgrade_types.h"
#include "game/model/modes/game_mode_term_selector.h"

// The rows of an economy's tables. A large amount is written as a mantissa and a power of 1000, its offset.

namespace game {

// One unit level.
class UnitLevelData {
public:
    // The coin price grows by this factor with every unit bought.
    float PriceCoeff = 1;
    SInt DiamondPrice;
    float SecPerLoop = 0;
    // For merging two units of this level.
    SInt MergeXP;
    // What the instant-buy button buys, and the free offer gives, while this is the highest level discovered.
    SInt InstantBuyUnitLevel;
    SInt FreeUnitLevel;
    Signal<> OnPriceChanged;

    void Describe(Fields& f);
    void Check() const;

    double BasePrice() const;
    // The price must be finite.
    void SetBasePrice(double price);
    double EarningsPerSec() const;

private:
    SDouble _basePrice;
    SInt _basePriceOffset;
    SDouble _earningsPerSec;
    SInt _earningsPerSecOffset;
};

// One player level.
class UserLevelData {
public:
    // The experience that finishes this level.
    SInt LevelUpExp;
    // Board cells and track places at this level.
    SInt MaxPlane;
    SInt MaxPlaneInPlay;
    // For reaching this level, as is LevelUpReward.
    SInt RewardDiamond;
    SInt RewardTownTools;

    void Describe(Fields& f);
    void Check() const;

    double LevelUpReward() const;

private:
    SDouble _levelUpReward;
    SInt _levelUpRewardOffset;
};

// One level of one shop upgrade.
class UpgradesData {
public:
    UpgradeType Type{};
    SInt Level;
    // The whole effect at this level, not the step from the one before.
    float Value = 0;
    SInt MaxLevel;

    void Describe(Fields& f);
    void Check() const;

    double Price() const;

private:
    SDouble _upgradePrice;
    SDouble _upgradePriceUnit;
};

// One level of one workshop upgrade, paid for with CostNum units of level CostLevel.
struct WorkshopUpgradeData {
    WorkshopUpgradeType Type{};
    SInt Level;
    SDouble Value;
    SInt CostLevel;
    SInt CostNum;

    void Describe(Fields& f);
};

// The chance, in percent, that a bought unit is offered a free jump of AddedLevel levels.
struct FreeUpgradeData {
    SInt MinusLevel;
    SInt AddedLevel;
    SInt Probability;

    void Describe(Fields& f);
    void Check() const;
};

// The rate at which a stretch of the time away is paid.
struct OfflineEarningStageModel {
    int FromHrs = 0;
    int ToHrs = 0;
    float Multiplier = 1;

    void Describe(Fields& f);

    float FromSeconds() const { return static_cast<float>(FromHrs) * 3600; }
    float ToSeconds() const { return static_cast<float>(ToHrs) * 3600; }
    float IntervalInSeconds() const { return ToSeconds() - FromSeconds(); }
};

struct UnitLevelProbabilityWeight {
    int Level = 0;
    int Weight = 0;

    void Describe(Fields& f);
};

// The unit levels that a box may hold, by weight.
struct RandomUnitDefinition {
    std::vector<UnitLevelProbabilityWeight> List;

    void Describe(Fields& f);
    void Check() const;

    int GetTotalWeight() const;
    // Draws a level.
    int Evaluate() const;
};

// One time potion.
struct TimeskipDefinition {
    int MinutesToSkip = 0;
    int CostInDiamonds = 0;
    Term TitleTerm;

    void Describe(Fields& f);
};

struct RewardDefinition {
    SDouble Reward;
    int RewardOffset = 0;

    void Describe(Fields& f);
};

// The texts of a shop upgrade, where they are not the usual ones.
struct UpgradeTypeDefinition {
    UpgradeType Type{};
    GameModeTermSelector NameTerm;
    GameModeTermSelector DescTerm;

    void Describe(Fields& f);
};

struct WorkshopUpgradeTypeDefinition {
    WorkshopUpgradeType Type{};
    GameModeTermSelector NameTerm;

    void Describe(Fields& f);
};

}  // namespace game
