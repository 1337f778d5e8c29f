/*
 * Supplies the numbers that unlock requirements compare, read afresh from the main mode's save
 * data at each call. Lifetime totals come from the statistics, and levels and counts per unit
 * level from the economy record.
 */
#include "game/progression/requirements/statistic_requirements.h"

#include "engine/core/fields.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/statistics_so.h"

namespace game {

REGISTER_TYPE(MaxEarningsPerSecondReachedRequirement);
REGISTER_TYPE(MergeCountRequirement);
REGISTER_TYPE(ProfileLevelRequirement);
REGISTER_TYPE(TotalCoinsEarnedRequirement);
REGISTER_TYPE(TotalCoinsSpentRequirement);
REGISTER_TYPE(UnitsBoughtRequirement);
REGISTER_TYPE(UpgradeLevelRequirement);

namespace {

// Neither helper checks for null, so the main mode's save data must exist before a requirement is
// evaluated.
StatisticsSO& Statistics() {
    return *GameModeSaveData::Main()->Statistics();
}

EconomyStateSO& EconomyRecord() {
    return *GameModeSaveData::Main()->Economy();
}

}  // namespace

double MaxEarningsPerSecondReachedRequirement::SourceValue() const {
    return Statistics().MaxEarningsPerSec();
}

int MergeCountRequirement::SourceValue() const {
    return Statistics().TotalMergedUnits();
}

int ProfileLevelRequirement::SourceValue() const {
    return EconomyRecord().PlayerLevel();
}

double TotalCoinsEarnedRequirement::SourceValue() const {
    return Statistics().TotalEarnings();
}

double TotalCoinsSpentRequirement::SourceValue() const {
    return Statistics().TotalSpendings();
}

void UnitsBoughtRequirement::Describe(Fields& f) {
    // The base describes its own fields first; UnitLevel only adds to them.
    AIntRequirement::Describe(f);
    f("UnitLevel", UnitLevel);
}

int UnitsBoughtRequirement::SourceValue() const {
    // The two answers have different sources: 0 reads the overall total from the statistics, while
    // 3 asks the economy record for units of level 3.
    return UnitLevel <= 0 ? Statistics().TotalUnitsBought() : EconomyRecord().GetNumUnitsBought(UnitLevel);
}

void UpgradeLevelRequirement::Describe(Fields& f) {
    AIntRequirement::Describe(f);
    f("UpgradeType", UpgradeType);
}

int UpgradeLevelRequirement::SourceValue() const {
    return EconomyRecord().GetUpgradeLevelByType(UpgradeType);
}

}  // namespace game
