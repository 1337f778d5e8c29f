#pragma once

#include "framework/core/requirements/requirement.h"
#include "game/model/economy/upgrade_types.h"
#include "game/prelude.h"

namespace game {

// Unlock requirements on the main mode's progress, whichever mode is being played. Each supplies its number; the rule,
// the values and the latching are the base's.

class MaxEarningsPerSecondReachedRequirement : public ADoubleRequirement {
public:
    using ADoubleRequirement::ADoubleRequirement;

protected:
    double SourceValue() const override;
};

class MergeCountRequirement : public AIntRequirement {
public:
    using AIntRequirement::AIntRequirement;

protected:
    int SourceValue() const override;
};

class ProfileLevelRequirement : public AIntRequirement {
public:
    using AIntRequirement::AIntRequirement;

protected:
    int SourceValue() const override;
};

class TotalCoinsEarnedRequirement : public ADoubleRequirement {
public:
    using ADoubleRequirement::ADoubleRequirement;

protected:
    double SourceValue() const override;
};

class TotalCoinsSpentRequirement : public ADoubleRequirement {
public:
    using ADoubleRequirement::ADoubleRequirement;

protected:
    double SourceValue() const override;
};

// All units bought for a UnitLevel of 0 or less, otherwise those of that level.
class UnitsBoughtRequirement : public AIntRequirement {
public:
    using AIntRequirement::AIntRequirement;
    void Describe(Fields& f) override;

    int UnitLevel = 0;

protected:
    int SourceValue() const override;
};

class UpgradeLevelRequirement : public AIntRequirement {
public:
    using AIntRequirement::AIntRequirement;
    UpgradeLevelRequirement() : AIntRequirement(NumberActivationRule::GreaterOrEqualsTo, 0, 0) {}
    void Describe(Fields& f) override;

    game::UpgradeType UpgradeType = game::UpgradeType::Track;

protected:
    int SourceValue() const override;
};

}  // namespace game
