/*
 * Holds the unlock levels, the cooldown between resets and the formula for a car's reset reward,
 * with a check for values from outside.
 */
#include "game/model/definitions/prestige_system_settings.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/model/remote/remote_config_value.h"

namespace game {

REGISTER_TYPE(PrestigeSystemSettings);

void PrestigeSystemSettings::Describe(Fields& f) {
    f("_townButtonUnlockLevel", _townButtonUnlockLevel);
    f("_prestigeResetButtonUnlocklevel", _prestigeResetButtonUnlockLevel);
    f("_cooldownTimeBetweenPrestigeProgressResets", _cooldownTimeBetweenPrestigeProgressResets);
    f("_prestigeRewardCarLevelOffset", _prestigeRewardCarLevelOffset);
    f("_prestigeRewardPerCarMultiplicator", _prestigeRewardPerCarMultiplicator);
    f("_baseRequiredPrestigeCarLevel", _baseRequiredPrestigeCarLevel);
}

void PrestigeSystemSettings::CheckRemote() const {
    RequireAmounts(_townButtonUnlockLevel, _prestigeResetButtonUnlockLevel, _baseRequiredPrestigeCarLevel);
    RequireAmounts(_cooldownTimeBetweenPrestigeProgressResets, _prestigeRewardPerCarMultiplicator);
}

int PrestigeSystemSettings::GetRewardForCarReset(int carLevel) const {
    // Both are converted before subtracting, so that extreme levels cannot overflow an int.
    const float levelsAbove = static_cast<float>(carLevel) - static_cast<float>(_prestigeRewardCarLevelOffset);
    // With the default offset of 10 and multiplicator of 1, level 14 pays 4; level 10 and below
    // pay 0, never a negative amount.
    return std::max(0, RoundToInt(_prestigeRewardPerCarMultiplicator * levelsAbove));
}

}  // namespace game
