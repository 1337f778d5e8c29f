#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(LeaderboardVersion, UNDEFINED, MAIN, EVENT)

enum class BotProgressionBehaviourType { NOOB = 1, NORMAL, OVERTAKER, NEMESIS, TOP };
BOOST_DESCRIBE_ENUM(BotProgressionBehaviourType, NOOB, NORMAL, OVERTAKER, NEMESIS, TOP)

// One kind of generated opponent.
struct LeaderboardBotEntityTypeData {
    game::BotProgressionBehaviourType BotProgressionBehaviourType{};
    int PopulationSize = 0;
    float MinLeaderboardStartingValue = 0;
    float MaxLeaderboardStartingValue = 0;
    float MinLeaderboardPlayerPassOffsetValue = 0;
    float MaxLeaderboardPlayerPassOffsetValue = 0;

    void Describe(Fields& f);
};

// How one leaderboard is filled with opponents, and how the player climbs towards its top.
class LeaderboardGenerationSettings : public Described {
public:
    double ApproxLeaderboardValueToEnterTop = 0;
    int LowestPossiblePosition = 0;
    int LastPositionOutsideTheTop = 0;
    std::vector<LeaderboardBotEntityTypeData> AllBotEntitiesTypeData;
    Curve OutOfTopPlayerProgressCurve;
    bool ShouldOverrideWithRemoteData = true;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { ImportCurveKeyframes(_progressionCurveKeyframesString); }
    // A built-in board also has opponents enough for every row it keeps.
    void Check() const override;
    // Throws unless the board keeps a row, ranks below it, and every bot's start and offset are numbers that add up
    // to more than 0.
    void CheckRemote() const;

    game::LeaderboardVersion LeaderboardVersion() const { return _leaderboardVersion; }
    int GetCompletePopulationSize() const;

    // The curve travels as "time/value/time/value/". A part that is no number reads as 0.
    void ImportCurveKeyframes(std::string text);
    const std::string& ExportCurveKeyframes();

    // Takes everything but the version.
    void UpdateData(const LeaderboardGenerationSettings& data);
    // The same from JSON; throws, changing nothing, when it does not read.
    void JSONImport(std::string_view json);
    void FetchUpdatedVersionFromRemoteConfig();

private:
    game::LeaderboardVersion _leaderboardVersion = game::LeaderboardVersion::MAIN;
    std::string _progressionCurveKeyframesString;
};

}  // namespace game
