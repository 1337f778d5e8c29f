#pragma once

#include <memory>
#include <string>

#include "engine/core/described.h"
#include "framework/core/requirements/requirement.h"
#include "game/prelude.h"

// What a tutorial asks of the current game mode, to tell how far the player has come.
namespace game {

class AIntReference : public Described {
public:
    virtual int GetValue() const = 0;
};

// A comparison of such a number; without a source the number is 0.
struct TutorialCondition {
    std::shared_ptr<AIntReference> SourceVal;
    NumberActivationRule ActivationRule = NumberActivationRule::GreaterOrEqualsTo;
    int ActivationVal = 0;

    void Describe(Fields& f);
    int CurrentValue() const { return SourceVal ? SourceVal->GetValue() : 0; }
    bool Evaluate() const;
};

// 0 in a mode whose units earn without a track.
class HasEarningArea : public AIntReference {
public:
    int GetValue() const override;
};

class IsMergingUnitsOnTrackAllowed : public AIntReference {
public:
    int GetValue() const override;
};

// Over all runs, so a prestige does not take it back.
class LastUnitLevelDiscovered : public AIntReference {
public:
    int GetValue() const override;
};

// Units that are still in their boxes count too.
class NumSlotOccupiedWithUnits : public AIntReference {
public:
    int GetValue() const override;
};

class NumUnitsBoughtAtLevel : public AIntReference {
public:
    int UnitLevel = 1;

    void Describe(Fields& f) override;
    int GetValue() const override;
};

class NumUnitsOnRoad : public AIntReference {
public:
    int GetValue() const override;
};

// 1 if that remote switch has arrived and is on.
class RemoteConfigTutorialCondition : public AIntReference {
public:
    std::string RemoteConfigId;

    void Describe(Fields& f) override;
    int GetValue() const override;
};

}  // namespace game
