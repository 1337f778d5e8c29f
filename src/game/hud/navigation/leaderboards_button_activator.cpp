/*
 * Raises the unlock level out of reach while the leaderboards are disabled.
 */
#include "game/hud/navigation/leaderboards_button_activator.h"

#include <limits>

#include "engine/core/fields.h"
#include "game/progression/leaderboards/leaderboards_manager.h"

namespace game {

REGISTER_TYPE(LeaderboardsButtonActivator);

int LeaderboardsButtonActivator::GetUnlockLevel() const {
    // The base unlocks at progress >= level, which no real progress meets here.
    if (!LeaderboardsManager::IsLeaderboardsEnabled()) return std::numeric_limits<int>::max();
    return HideUntilUnitDiscovered::GetUnlockLevel();
}

}  // namespace game
