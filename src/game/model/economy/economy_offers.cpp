/*
 * Works out the offers around the shop: box units, offline earnings, free upgrades, time skips,
 * share rewards, the rating prompt and lucky bullets. The numbers come from the definition's
 * tables, and the player's position in them from the saved state. A lookup either clamps to the
 * nearest row or answers null beyond the table, and the free upgrade queries turn that null into
 * -1.
 */
#include <algorithm>

#include "game/model/economy/economy.h"

namespace game {

namespace {

constexpr int RateAppPostponementLevels = 3;

// For tables where a far index still deserves an answer. An empty table has no nearest row, and
// at() throws.
template <class Row>
const Row& NearestRow(const std::vector<Row>& table, int index) {
    return table.at(Clamp(index, 0, static_cast<int>(table.size()) - 1));
}

template <class Row>
const Row* RowOrNull(const std::vector<Row>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

}  // namespace

int Economy::DrawBoxLevel(const std::vector<RandomUnitDefinition>& table) const {
    return NearestRow(table, CurrentLastUnitLevelDiscovered() - 1).Evaluate();
}

// Stages must be in ascending order. Each stage passed counts whole, the one reached counts in
// part, and time after the last adds nothing. With 0 to 100 s at 1 and 100 to 300 s at 0.5, 200 s
// away gives 100 + 50 = 150.
double Economy::GetOfflineEarningsSimulatedSeconds(double timeInSeconds) const {
    double sum = 0;
    for (const OfflineEarningStageModel& stage : _definition->OfflineEarnings) {
        if (timeInSeconds <= stage.ToSeconds()) {
            return sum + std::max(0.0, timeInSeconds - stage.FromSeconds()) * stage.Multiplier;
        }
        sum += stage.IntervalInSeconds() * stage.Multiplier;
    }
    return sum;
}

int Economy::GetFreeUpgradeIndex(int unitLevel) const {
    if (CurrentLastUnitLevelDiscovered() < _definition->GetFreeUpgradeMinLevel()) return -1;
    // If level 9 is the first locked one, level 8 gives 0 and level 7 gives 1. Levels from 9 up
    // give a negative index, which finds no row.
    const int index = LevelOfFirstItemLockedForBuy() - unitLevel - 1;
    return index < _definition->GetFreeUpgradeUnitsCount() ? index : -1;
}

const FreeUpgradeData* Economy::GetFreeUpgradeDefinition(int index) const {
    return RowOrNull(_definition->FreeUpgradeDefinitions, index);
}

int Economy::GetFreeUpgradeChance(int unitLevel) const {
    const FreeUpgradeData* row = GetFreeUpgradeDefinition(GetFreeUpgradeIndex(unitLevel));
    return row ? static_cast<int>(row->Probability) : -1;
}

int Economy::GetFreeUpgradeLvl(int unitLevel) const {
    const FreeUpgradeData* row = GetFreeUpgradeDefinition(GetFreeUpgradeIndex(unitLevel));
    return row ? unitLevel + static_cast<int>(row->AddedLevel) : -1;
}

const TimeskipDefinition& Economy::GetTimeSkipDefinition(int index) const {
    return NearestRow(_definition->TimeskipDefinitions, index);
}

const RewardDefinition* Economy::GetNewCarLvlShareReward(int newLevel) const {
    return RowOrNull(_definition->ShareRewards, newLevel - 1);
}

// A postponement can only delay the prompt: with 10 in the table and a lifetime record of 12 when
// postponed, it waits for level 15.
int Economy::RateAppUnitLevel() const {
    return std::max(_definition->GetRateAppUnitLevel(), _state->RateAppPostponedUntilLvl());
}

void Economy::PostponeRateApp() {
    _state->SetRateAppPostponedUntilLvl(LifetimeLastUnitLevelDiscovered() + RateAppPostponementLevels);
}

// Setting the same count again neither writes the state nor signals.
void Economy::SetLuckyBulletCount(int count) {
    if (count == LuckyBulletCount()) return;
    _state->SetLuckyBulletCount(count);
    SignalOnBulletCountChanged.Dispatch(count);
}

bool Economy::TryConsumeLuckyBullet() {
    if (LuckyBulletCount() <= 0) return false;
    SetLuckyBulletCount(LuckyBulletCount() - 1);
    return true;
}

}  // namespace game
