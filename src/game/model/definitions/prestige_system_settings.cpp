#include "game/model/definitions/prestige_system_settings.h"

#include <algorithm>

#include "engine/core/fields.h"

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

int PrestigeSystemSettings::GetRewardForCarReset(int carLevel) const {
    const float levelsAbove = static_cast<float>(carLevel) - static_cast<float>(_prestigeRewardCarLevelOffset);
    return std::max(0, RoundToInt(_prestigeRewardPerCarMultiplicator * levelsAbove));
}

}  // namespace game
