#pragma once

#include "game/hud/gates/hide_until_unit_discovered.h"

namespace game {

// Hides the leaderboards button until its unit level, and for good while the leaderboards are switched off.
class LeaderboardsButtonActivator : public HideUntilUnitDiscovered {
public:
    int GetUnlockLevel() const override;
};

}  // namespace game
