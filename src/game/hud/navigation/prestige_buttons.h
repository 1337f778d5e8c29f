#pragma once

#include "game/hud/gates/hide_until_unit_discovered.h"

namespace game {

// Hides the prestige button until the unit level of the prestige settings, and for good in a game without towns.
class PrestigeResetButtonActivator : public BaseHideUntilUnitDiscovered {
public:
    int GetUnlockLevel() const override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
};

// Marks the button that opens the prestige window.
class PrestigeWindowOpenButton : public AViewBehaviour {};

}  // namespace game
