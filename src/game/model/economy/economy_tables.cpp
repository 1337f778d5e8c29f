/*
 * Maps the rows of an economy's tables to fields, checks them and turns them into usable numbers.
 * Describe ties column names to fields, and the Check methods put the limits that the calculations
 * count on through Require. Amounts stay stored as mantissa and offset, and the getters combine
 * the two anew at every call. The weighted draw of a box's unit level is here too.
 */
#include "game/model/economy/economy_tables.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

namespace {

constexpr double ScaleBase = 1000;

// A mantissa of 2.5 with offset 2 gives 2.5 * 1000^2 = 2,500,000. The offset may be negative, so 5
// with offset -1 is 0.005. Beyond the range of a double the result is infinity, which is why the
// checks below test for a finite value.
double Scaled(double mantissa, double offset) {
    return mantissa * std::pow(ScaleBase, offset);
}

}  // namespace

void UnitLevelData::Describe(Fields& f) {
    f("BasePrice", _basePrice)("BasePriceOffset", _basePriceOffset)("PriceCoeff", PriceCoeff);
    f("DiamondPrice", DiamondPrice)("EarningsPerSec", _earningsPerSec)("EarningsPerSecOffset", _earningsPerSecOffset);
    f("SecPerLoop", SecPerLoop)("MergeXP", MergeXP);
    f("InstantBuyUnitLevel", InstantBuyUnitLevel)("FreeUnitLevel", FreeUnitLevel);
}

void UnitLevelData::Check() const {
    // The combined amount is tested, not the mantissa alone: an offset that is too large makes it
    // infinite, and one that is far too small makes it 0. NaN fails the comparison as well.
    Require(BasePrice() > 0 && std::isfinite(BasePrice()), "BasePrice must be above 0");
    // With a factor below 1 the price would fall with every unit bought.
    Require(PriceCoeff >= 1, "PriceCoeff must be at least 1");
    Require(EarningsPerSec() > 0 && std::isfinite(EarningsPerSec()), "EarningsPerSec must be above 0");
    Require(SecPerLoop > 0, "SecPerLoop must be above 0");
    Require(DiamondPrice >= 0 && MergeXP >= 0, "DiamondPrice and MergeXP must not be negative");
}

double UnitLevelData::BasePrice() const {
    return Scaled(_basePrice, _basePriceOffset);
}

// Divides by 1000 until the rest is at most 1000: 2,500,000 becomes 2500, then 2.5, with offset 2.
// Exactly 1000 stays 1000 with offset 0. Infinity never shrinks, so the loop needs a finite price
// to end. OnPriceChanged is not raised here.
void UnitLevelData::SetBasePrice(double price) {
    int offset = 0;
    for (; price > ScaleBase; price /= ScaleBase) ++offset;
    _basePrice = price;
    _basePriceOffset = offset;
}

double UnitLevelData::EarningsPerSec() const {
    return Scaled(_earningsPerSec, _earningsPerSecOffset);
}

void UserLevelData::Describe(Fields& f) {
    f("level_up_exp", LevelUpExp)("max_plane", MaxPlane)("max_plane_in_play", MaxPlaneInPlay);
    f("level_up_reward", _levelUpReward)("level_up_reward_offset", _levelUpRewardOffset);
    f("reward_diamond", RewardDiamond)("reward_towntools", RewardTownTools);
}

void UserLevelData::Check() const {
    Require(LevelUpExp > 0, "level_up_exp must be above 0");
    Require(MaxPlane >= 2, "a merge needs two cells");
    Require(MaxPlaneInPlay >= 1, "the track needs a place");
}

double UserLevelData::LevelUpReward() const {
    return Scaled(_levelUpReward, _levelUpRewardOffset);
}

void UpgradesData::Describe(Fields& f) {
    f.With<EnumByName>("upgrade_type", Type)("upgrade_level", Level)("upgrade_value", Value);
    f("upgrade_price", _upgradePrice)("upgrade_price_unit", _upgradePriceUnit)("max_upgrade_level", MaxLevel);
}

void UpgradesData::Check() const {
    Require(Price() > 0 && std::isfinite(Price()), "upgrade_price must be above 0");
}

double UpgradesData::Price() const {
    // The unit is the exponent, not a factor: a price of 3 with unit 2 is 3,000,000.
    return Scaled(_upgradePrice, _upgradePriceUnit);
}

void WorkshopUpgradeData::Describe(Fields& f) {
    f.With<EnumByName>("workshop_type", Type)("workshop_level", Level)("workshop_value", Value);
    f("workshop_cost_level", CostLevel)("workshop_cost_num", CostNum);
}

void FreeUpgradeData::Describe(Fields& f) {
    f("minus_level", MinusLevel)("added_level", AddedLevel)("probability", Probability);
    // The names that older tables use.
    f("_minusLevel", MinusLevel)("_addedLevel", AddedLevel)("_probability", Probability);
}

void FreeUpgradeData::Check() const {
    Require(AddedLevel > 0, "added_level must be above 0");
    Require(Probability >= 0 && Probability <= 100, "probability is in percent");
}

void OfflineEarningStageModel::Describe(Fields& f) {
    f("FromHrs", FromHrs)("ToHrs", ToHrs)("Multiplier", Multiplier);
}

void UnitLevelProbabilityWeight::Describe(Fields& f) {
    f("lvl", Level)("w", Weight);
}

void RandomUnitDefinition::Describe(Fields& f) {
    f("List", List);
}

void RandomUnitDefinition::Check() const {
    // Evaluate falls back on the first entry, and List.at(0) throws when there is none.
    Require(!List.empty(), "a box needs at least one level");
    // A negative weight would lower the total and raise the draw as Evaluate passes it, which
    // shifts the odds of the entries behind it. Weight 0 is allowed and keeps an entry out of the
    // draw.
    for (const UnitLevelProbabilityWeight& entry : List) Require(entry.Weight >= 0, "a weight must not be negative");
}

int RandomUnitDefinition::GetTotalWeight() const {
    int total = 0;
    for (const UnitLevelProbabilityWeight& entry : List) total += entry.Weight;
    return total;
}

int RandomUnitDefinition::Evaluate() const {
    // Walks the list and takes each weight off the draw until it falls within one. With weights
    // 70, 20 and 10, a draw of 75 fails 75 < 70, becomes 5, and 5 < 20 picks the second entry.
    int draw = Random::Shared().Range(0, GetTotalWeight());
    for (const UnitLevelProbabilityWeight& entry : List) {
        if (draw < entry.Weight) return entry.Level;
        draw -= entry.Weight;
    }
    // Reached when the draw is not below the sum of the weights, as when they are all 0.
    return List.at(0).Level;
}

void TimeskipDefinition::Describe(Fields& f) {
    f("MinutesToSkip", MinutesToSkip)("CostInDiamonds", CostInDiamonds)("TitleTerm", TitleTerm);
}

void RewardDefinition::Describe(Fields& f) {
    f("Reward", Reward)("RewardOffset", RewardOffset);
}

void UpgradeTypeDefinition::Describe(Fields& f) {
    f("Type", Type)("NameTerm", NameTerm)("DescTerm", DescTerm);
}

void WorkshopUpgradeTypeDefinition::Describe(Fields& f) {
    f("Type", Type)("NameTerm", NameTerm);
}

}  // namespace game
