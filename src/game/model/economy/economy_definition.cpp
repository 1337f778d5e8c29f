/*
 * Loads the balance tables of a game mode, checks them and answers lookups by level and type.
 * Check enforces the rules that the lookups lean on, such as upgrade levels without gaps and
 * boards that never shrink. Apply then lays a remote patch over the loaded values, checking or
 * clamping the parts that could break those rules. Unit and player levels count from 1 while the
 * rows behind them are indexed from 0.
 */
#include "game/model/economy/economy_definition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/fields.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(EconomyDefinition);

namespace {

// The result points into the given vector, so it is valid only until that vector changes. It is
// null if no row matches.
template <class Row, class Predicate>
const Row* FirstRow(const std::vector<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found != rows.end() ? &*found : nullptr;
}

// Upgrades are bought one level at a time, so a gap would make the rest unreachable.
template <class Row>
void CheckLevelsCountUp(const std::vector<Row>& rows) {
    // A new entry starts at 0, so the first row of each type must be level 1. Types may be mixed:
    // levels 1 and 2 of one type pass with another type's level 1 between them, but 1 followed by
    // 3 fails, because 2 was due.
    std::map<decltype(Row::Type), int> lastLevel;
    for (const Row& row : rows) {
        // The trip to a name and back rejects a value that is not one of the enum's named members.
        Require(ParseEnum<decltype(Row::Type)>(EnumName(row.Type)).has_value(), "an upgrade needs a type");
        Require(row.Level == ++lastLevel[row.Type], "the levels of each upgrade must count up from 1");
    }
}

}  // namespace

void RemoteEconomyDefinition::Describe(Fields& f) {
    f("EnableInstantButtonAutoLvl", EnableInstantButtonAutoLvl)("LimitInstantButtonAutoLvl", LimitInstantButtonAutoLvl);
    f("NumUnitsLockedForBuy", NumUnitsLockedForBuy)("NumUnitsForDiamonds", NumUnitsForDiamonds);
    f("RateAppLvl", RateAppLvl)("InstantBuyLvls", InstantBuyLvls)("FreeUnitLvls", FreeUnitLvls);
    f("BasePriceOverrides", BasePriceOverrides);
}

void EconomyDefinition::Describe(Fields& f) {
    f("IsMainEconomy", IsMainEconomy);
    f("NumberOfUnitsLockedForBuy", _numberOfUnitsLockedForBuy);
    f("NumberOfUnitsOrderedForDiamonds", _numberOfUnitsOrderedForDiamonds);
    f("DiamondPriceGrowthPerUnit", _diamondPriceGrowthPerUnit);
    f("OfflineEarningsRewardThreshold", _offlineEarningsRewardThreshold);
    f("FreeUpgradeMinLevel", _freeUpgradeMinLevel)("FreeUpgradeTimer", _freeUpgradeTimer);
    f("WorkshopMinLevel", _workshopMinLevel)("RateAppAtUnitLevel", _rateAppAtUnitLevel);
    f("LuckyBulletBasePrice", _luckyBulletBasePrice)("MaxLuckyBulletCount", _maxLuckyBulletCount);
    f("LuckyBulletPriceIncreaseCoefficient", _luckyBulletPriceIncreaseCoefficient);
    f("ScrapConversionRate", _scrapConversionRate);

    f("UnitDefinitions", UnitDefinitions)("UserDefinitions", UserDefinitions);
    f("UpgradeTypes", UpgradeTypes)("WorkshopUpgradeTypes", WorkshopUpgradeTypes);
    f("UpgradesDefinitions", UpgradesDefinitions)("WorkshopUpgradeDefinitions", WorkshopUpgradeDefinitions);
    f("FreeUpgradeDefinitions", FreeUpgradeDefinitions)("ShareRewards", ShareRewards);
    f("FreeUnitBoxLevels", FreeUnitBoxLevels)("GoldenBoxLevels", GoldenBoxLevels);
    f("OfflineEarnings", OfflineEarnings)("TimeskipDefinitions", TimeskipDefinitions);
}

void EconomyDefinition::Check() const {
    // Goes first because CheckUpgrades looks up the slots of the last player level, which takes at
    // least one player row.
    CheckLevels();
    CheckUpgrades();
    CheckBoxes(FreeUnitBoxLevels);
    CheckBoxes(GoldenBoxLevels);
    CheckOfflineStages();
    Require(!TimeskipDefinitions.empty(), "TimeskipDefinitions needs at least one row");
    Require(_scrapConversionRate > 0, "ScrapConversionRate must be above 0");
}

void EconomyDefinition::CheckLevels() const {
    Require(!UnitDefinitions.empty() && !UserDefinitions.empty(), "there must be unit levels and player levels");
    for (const UnitLevelData& unit : UnitDefinitions) {
        Require(IsUnitLevel(unit.InstantBuyUnitLevel) && IsUnitLevel(unit.FreeUnitLevel),
                "InstantBuyUnitLevel and FreeUnitLevel must name unit levels");
    }
    // Starts at 2 because each level is compared with the one below. This also keeps the slot
    // rewards in GetPlayerLevelReward, which are differences between levels, from going negative.
    for (int level = 2; level <= GetPlayerLvlCount(); ++level) {
        Require(GetSlots(level) >= GetSlots(level - 1) && GetRoadSlots(level) >= GetRoadSlots(level - 1),
                "a player level must not take cells or track places away");
    }
}

void EconomyDefinition::CheckUpgrades() const {
    CheckLevelsCountUp(UpgradesDefinitions);
    CheckLevelsCountUp(WorkshopUpgradeDefinitions);
    for (const WorkshopUpgradeData& row : WorkshopUpgradeDefinitions) {
        Require(IsUnitLevel(row.CostLevel), "workshop_cost_level must name a unit level");
        // The last player level has the largest board, as CheckLevels has ruled out shrinking, so
        // this is the widest limit that a player can ever meet.
        Require(row.CostNum >= 1 && row.CostNum <= GetSlots(GetPlayerLvlCount()),
                "workshop_cost_num units must fit on the board");
        Require(row.Type != WorkshopUpgradeType::Exchange || row.Value < 1, "an Exchange value must be below 1");
    }
}

void EconomyDefinition::CheckBoxes(const std::vector<RandomUnitDefinition>& table) const {
    Require(!table.empty(), "a box table needs at least one row");
    for (const RandomUnitDefinition& row : table) {
        for (const auto& entry : row.List) Require(IsUnitLevel(entry.Level), "a box must hold an existing unit level");
    }
}

void EconomyDefinition::CheckOfflineStages() const {
    int hour = 0;
    for (const OfflineEarningStageModel& stage : OfflineEarnings) {
        // Each stage must begin where the last one ended: 0-2 then 2-8 passes, while 0-2 then 3-8
        // fails. Empty stages fail as well, but a table without stages passes.
        Require(stage.FromHrs == hour && stage.ToHrs > hour, "offline stages must run from 0 h without gaps");
        hour = stage.ToHrs;
    }
}

double EconomyDefinition::GetCurrentUnitCost(int unitLevel, int instancesBought) const {
    // With nothing bought the power is 1 and the base price remains. A base of 100 with a growth
    // of 1.07 and 2 bought gives 114.49, which rounds to 114.
    return RoundToEven(GetBaseUnitPrice(unitLevel) * std::pow(GetUnitPriceGrowthConstant(unitLevel), instancesBought));
}

const UserLevelData& EconomyDefinition::GetUserDefinition(int userLevel) const {
    // Levels beyond the table reuse its last row: with 50 rows, level 60 reads index 49. Level 0
    // becomes index -1, for which at() throws.
    return UserDefinitions.at(std::min(userLevel, GetPlayerLvlCount()) - 1);
}

double EconomyDefinition::GetPlayerLevelReward(int level, LevelUpRewardType type) const {
    switch (type) {
        case LevelUpRewardType::Coins: return GetUserDefinition(level).LevelUpReward();
        case LevelUpRewardType::Diamonds: return GetUserDefinition(level).RewardDiamond;
        case LevelUpRewardType::TownTools: return GetUserDefinition(level).RewardTownTools;
        // The table holds totals, so the reward is what this level adds: 6 slots after 4 pays 2.
        // Level 1 has no level below and counts all its slots.
        case LevelUpRewardType::ParkingLot: return GetSlots(level) - (level > 1 ? GetSlots(level - 1) : 0);
        case LevelUpRewardType::TrackSlot: return GetRoadSlots(level) - (level > 1 ? GetRoadSlots(level - 1) : 0);
    }
    return 0;
}

bool EconomyDefinition::HasDiamondLevelUpRewards() const {
    return std::ranges::any_of(UserDefinitions, [](const UserLevelData& row) { return row.RewardDiamond > 0; });
}

int EconomyDefinition::GetNextSlotUnlockLevel(int currentUserLevel, int currentSlotCount) const {
    // The board may already have more cells than the level grants. With 8 cells at a level that
    // grants 6, a later level with 8 brings nothing new, and the search goes on to one with at
    // least 9.
    const int slots = std::max(currentSlotCount, GetSlots(currentUserLevel));
    for (int level = currentUserLevel + 1; level <= GetPlayerLvlCount(); ++level) {
        if (GetSlots(level) > slots) return level;
    }
    return -1;
}

const UpgradesData* EconomyDefinition::GetUpgradeDefinition(int upgradeLevel, UpgradeType type) const {
    return FirstRow(UpgradesDefinitions, [&](auto& row) { return row.Type == type && row.Level == upgradeLevel; });
}

const WorkshopUpgradeData* EconomyDefinition::GetWorkshopDefinition(int upgradeLevel, WorkshopUpgradeType type) const {
    return FirstRow(WorkshopUpgradeDefinitions,
                    [&](auto& row) { return row.Type == type && row.Level == upgradeLevel; });
}

const UpgradeTypeDefinition* EconomyDefinition::GetUpgradeTypeDefinition(UpgradeType type) const {
    return FirstRow(UpgradeTypes, [&](auto& row) { return row.Type == type; });
}

const WorkshopUpgradeTypeDefinition* EconomyDefinition::GetUpgradeTypeDefinition(WorkshopUpgradeType type) const {
    return FirstRow(WorkshopUpgradeTypes, [&](auto& row) { return row.Type == type; });
}

int EconomyDefinition::GetUpgradeMaxLevel(UpgradeType type) const {
    // Stays -1 when the type has no rows, which tells that case apart from a real level.
    int highest = -1;
    for (const UpgradesData& row : UpgradesDefinitions) {
        if (row.Type == type) highest = std::max<int>(highest, row.Level);
    }
    return highest;
}

float EconomyDefinition::DiamondPriceGrowthPerUnit() {
    // Asked anew on each call, with the field itself handed over to be overwritten, so this getter
    // cannot be const.
    RemoteConfigFetcher::OverrideAmount("diamond_price_growth_rate", this, _diamondPriceGrowthPerUnit);
    return _diamondPriceGrowthPerUnit;
}

// Applies the patch in two parts. The switches, the two bands and the rating level are always
// taken; the values per unit row are taken only if both level lists pass IsValid, so the rows
// never end up with half of a bad list.
void EconomyDefinition::Apply(const RemoteEconomyDefinition& patch) {
    const int rows = GetMaxUnitLevel();
    IsInstantButtonAutoLvl = patch.EnableInstantButtonAutoLvl;
    IsInstantButtonLimited = patch.LimitInstantButtonAutoLvl;
    // A band wider than the table means nothing more, and would overflow the sums and loops over its levels.
    _numberOfUnitsLockedForBuy = std::clamp(patch.NumUnitsLockedForBuy, -rows, rows);
    _numberOfUnitsOrderedForDiamonds = std::clamp(patch.NumUnitsForDiamonds, -rows, rows);
    _rateAppAtUnitLevel = patch.RateAppLvl;
    if (!IsValid(patch)) return;

    for (int i = 0; i < rows; ++i) {
        UnitLevelData& row = UnitDefinitions[i];
        row.InstantBuyUnitLevel = patch.InstantBuyLvls[i];
        row.FreeUnitLevel = patch.FreeUnitLvls[i];
        // The price list may be shorter than the table: with 10 rows and 3 prices, rows 4 to 10
        // keep their price but still take the new levels.
        if (i >= std::ssize(patch.BasePriceOverrides)) continue;
        const double price = patch.BasePriceOverrides[i];
        // A negative, infinite or NaN entry leaves the row's price alone, while 0 is accepted as a
        // price.
        if (std::isfinite(price) && price >= 0) row.SetBasePrice(price);
    }
}

bool EconomyDefinition::IsValid(const RemoteEconomyDefinition& patch) const {
    const auto coversEveryRow = [&](std::span<const int> levels) {
        // Must precede first(), whose behaviour is undefined for a count beyond the span. Longer
        // lists are fine, since the surplus is neither checked nor used.
        if (levels.size() < UnitDefinitions.size()) return false;
        return std::ranges::all_of(levels.first(UnitDefinitions.size()), [&](int level) { return IsUnitLevel(level); });
    };
    return coversEveryRow(patch.InstantBuyLvls) && coversEveryRow(patch.FreeUnitLvls);
}

}  // namespace game
