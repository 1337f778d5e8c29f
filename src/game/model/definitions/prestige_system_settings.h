#pragma once

#include "engine/core/described.h"
#include "game/prelude.h"

namespace game {

// When prestige and the towns unlock, and what a unit is worth in town tools. Levels are unit levels.
class PrestigeSystemSettings : public Described {
public:
    void Describe(Fields& f) override;
    void CheckRemote() const;

    int TownButtonUnlockLevel() const { return _townButtonUnlockLevel; }
    int PrestigeResetButtonUnlockLevel() const { return _prestigeResetButtonUnlockLevel; }
    // In seconds.
    double CooldownTimeBetweenPrestigeProgressResets() const { return _cooldownTimeBetweenPrestigeProgressResets; }
    // For the first prestige; each one after it needs one more.
    int BaseRequiredPrestigeCarLevel() const { return _baseRequiredPrestigeCarLevel; }

    int GetRewardForCarReset(int carLevel) const;

private:
    int _townButtonUnlockLevel = 8;
    int _prestigeResetButtonUnlockLevel = 10;
    double _cooldownTimeBetweenPrestigeProgressResets = 600;
    int _prestigeRewardCarLevelOffset = 10;
    float _prestigeRewardPerCarMultiplicator = 1;
    int _baseRequiredPrestigeCarLevel = 10;
};

}  // namespace game
