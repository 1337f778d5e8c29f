/*
 * Gives a button its unlock level from the prestige settings, and hands that level to the
 * inherited lock each time the view is shown.
 */
#include "game/hud/navigation/prestige_buttons.h"

#include <limits>

#include "engine/core/fields.h"
#include "framework/core/root/game.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE(PrestigeResetButtonActivator);
REGISTER_TYPE(PrestigeWindowOpenButton);

int PrestigeResetButtonActivator::GetUnlockLevel() const {
    if (!TownManager::IsTownEnabled()) return std::numeric_limits<int>::max();
    return AGame::Service<PrestigeSystemManager>()->PrestigeSystemSettings()->PrestigeResetButtonUnlockLevel();
}

void PrestigeResetButtonActivator::OnShowView(BaseParentViewBehaviour* parent) {
    BaseHideUntilUnitDiscovered::OnShowView(parent);
    // Must come before UpdateLock. Without towns the level is the largest int, which no unit level
    // can exceed.
    RequiredLvl = GetUnlockLevel();
    UpdateLock();
}

}  // namespace game
