/*
 * Turns experience into player levels and works out which levels a reward bar shows. Level, XP and
 * the last rewarded level live in the saved state, while thresholds and rewards come from the
 * definition. Nothing about the bar is stored: its start is counted again from level 1 on each
 * query.
 */
#include "game/model/economy/economy.h"

namespace game {

namespace {

constexpr int RewardsOnBar = 3;

}  // namespace

void Economy::AddPlayerXP(int amount, std::optional<Vec3> position) {
    int xp = SaturatingCast(static_cast<double>(PlayerLevelXP()) + amount);
    // The surplus carries over, so one gain can pass several levels: if the steps need 10 and then
    // 20, 35 XP at level 1 ends at level 3 with 5 left.
    while (xp >= GetPlayerNextLevelXPRequirement()) {
        xp -= GetPlayerNextLevelXPRequirement();
        _state->SetPlayerLevel(GetPlayerLevel() + 1);
        // Listeners find the new level already stored, but the XP is written only after the loop.
        SignalOnPlayerLevelReached.Dispatch(GetPlayerLevel());
    }
    _state->SetPlayerXP(xp);
    SignalOnPlayerXPChanged.Dispatch(xp, amount, position);
}

int Economy::LastPlayerLevelRewardedFor() {
    // A stored 1 or less counts as unset and becomes the current level, so this read can write the
    // state.
    if (_state->LastPlayerLevelRewardedFor() <= 1) SetLastPlayerLevelRewardedFor(GetPlayerLevel());
    return _state->LastPlayerLevelRewardedFor();
}

double Economy::GetRewardByLevel(int level, LevelUpRewardType type) const {
    return _definition->GetPlayerLevelReward(level, type);
}

bool Economy::PaysDiamonds(int playerLevel) const {
    return GetRewardByLevel(playerLevel, LevelUpRewardType::Diamonds) > 0;
}

// With diamonds at levels 2, 4 and 6, level 6 still gives 1, and level 7 gives 6.
int Economy::GetFirstPlayerLevelOnBar(int level) const {
    int start = 1;
    int rewards = 0;
    // The level that fills a bar is still shown on it; the next bar begins only after it.
    for (int passed = 1; passed < level; ++passed) {
        if (PaysDiamonds(passed) && ++rewards % RewardsOnBar == 0) start = passed;
    }
    return start;
}

// Position n is the nth diamond level after the bar's start, or the last level of the table when
// too few remain.
int Economy::GetPlayerLevelOnBar(int barPosition, int playerLevel) const {
    const int start = GetFirstPlayerLevelOnBar(playerLevel);
    if (barPosition == 0) return start;

    const int lastLevel = _definition->GetPlayerLvlCount();
    int rewards = 0;
    for (int level = start + 1; level <= lastLevel; ++level) {
        if (PaysDiamonds(level) && ++rewards == barPosition) return level;
    }
    return lastLevel;
}

int Economy::GetNextSlotUnlockLvl(int currentSlotCount) const {
    return _definition->GetNextSlotUnlockLevel(GetPlayerLevel(), currentSlotCount);
}

}  // namespace game
