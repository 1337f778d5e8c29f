/*
 * Reads, checks and replaces the settings that fill a leaderboard with generated opponents. New
 * data from JSON or a remote value is first read into a separate object, and UpdateData then
 * copies it over while the version stays. The progress curve exists both as text and as keys: the
 * text is what travels, and ImportCurveKeyframes rebuilds the keys from it.
 */
#include "game/model/definitions/leaderboard_generation_settings.h"

#include <fmt/format.h>

#include <sstream>

#include "framework/core/saves/json_serializer.h"
#include "game/model/remote/invariant_number.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(LeaderboardGenerationSettings);

void LeaderboardBotEntityTypeData::Describe(Fields& f) {
    f.With<EnumByName>("bot_progression_behaviour_type", BotProgressionBehaviourType);
    f("_population_size", PopulationSize);
    f("_min_leaderboard_starting_value", MinLeaderboardStartingValue);
    f("_max_leaderboard_starting_value", MaxLeaderboardStartingValue);
    f("_min_leaderboard_player_pass", MinLeaderboardPlayerPassOffsetValue);
    f("_max_leaderboard_player_pass", MaxLeaderboardPlayerPassOffsetValue);
}

void LeaderboardGenerationSettings::Describe(Fields& f) {
    f.With<EnumByName>("leaderboard_version", _leaderboardVersion);
    f("leaderboard_value_to_enter_top", ApproxLeaderboardValueToEnterTop);
    f("lowest_possible_position", LowestPossiblePosition)("last_position_outside_the_top", LastPositionOutsideTheTop);
    f("progression_curve_keyframes_export", _progressionCurveKeyframesString);
    f("all_bot_entities_type_data", AllBotEntitiesTypeData);
    f("ShouldOverrideWithRemoteData", ShouldOverrideWithRemoteData);
}

void LeaderboardGenerationSettings::Check() const {
    CheckRemote();
    // A last position of 101 needs at least 100 bots. Remote data is not held to this by
    // CheckRemote alone.
    Require(GetCompletePopulationSize() >= LastPositionOutsideTheTop - 1, "there are fewer bots than rows to fill");
}

void LeaderboardGenerationSettings::CheckRemote() const {
    Require(LastPositionOutsideTheTop >= 2, "last_position_outside_the_top must be 2 or more, so that a row is kept");
    Require(LowestPossiblePosition >= LastPositionOutsideTheTop,
            "lowest_possible_position must not lie above last_position_outside_the_top");
    for (const LeaderboardBotEntityTypeData& bots : AllBotEntitiesTypeData) {
        RequireAmounts(bots.PopulationSize, bots.MinLeaderboardStartingValue, bots.MaxLeaderboardStartingValue,
                       bots.MinLeaderboardPlayerPassOffsetValue, bots.MaxLeaderboardPlayerPassOffsetValue);
        Require(bots.MinLeaderboardStartingValue <= bots.MaxLeaderboardStartingValue &&
                    bots.MinLeaderboardPlayerPassOffsetValue <= bots.MaxLeaderboardPlayerPassOffsetValue,
                "a bot's least value must not lie above its greatest");
        // Both are the least values of their ranges, so if they add up to more than 0, any pair
        // within the ranges does too. A start of 0 passes with an offset of 5 but not with 0.
        Require(bots.MinLeaderboardStartingValue + bots.MinLeaderboardPlayerPassOffsetValue > 0,
                "a bot's start and offset must add up to more than 0");
    }
}

int LeaderboardGenerationSettings::GetCompletePopulationSize() const {
    // Summed as a double, because several large populations could overflow an int.
    double total = 0;
    for (const LeaderboardBotEntityTypeData& bots : AllBotEntitiesTypeData) total += bots.PopulationSize;
    return SaturatingCast(total);
}

// Taken by value because OnFieldsChanged passes the member itself, which is assigned to here.
void LeaderboardGenerationSettings::ImportCurveKeyframes(std::string text) {
    _progressionCurveKeyframesString = std::move(text);
    OutOfTopPlayerProgressCurve.Clear();

    std::istringstream parts(_progressionCurveKeyframesString);
    // "0/1/10/5/" gives the keys (0, 1) and (10, 5). A time left without a value ends the loop and
    // adds no key.
    for (std::string time, value; std::getline(parts, time, '/') && std::getline(parts, value, '/');) {
        OutOfTopPlayerProgressCurve.AddKey(InvariantNumber::TryParseFloat(time).value_or(0),
                                           InvariantNumber::TryParseFloat(value).value_or(0));
    }
}

const std::string& LeaderboardGenerationSettings::ExportCurveKeyframes() {
    // The stored text is replaced by the curve's present keys, each part closed by a slash, as the
    // import expects.
    _progressionCurveKeyframesString.clear();
    for (const Curve::Key& key : OutOfTopPlayerProgressCurve.Keys()) {
        _progressionCurveKeyframesString += fmt::format("{}/{}/", key.Time, key.Value);
    }
    return _progressionCurveKeyframesString;
}

void LeaderboardGenerationSettings::UpdateData(const LeaderboardGenerationSettings& data) {
    ApproxLeaderboardValueToEnterTop = data.ApproxLeaderboardValueToEnterTop;
    LowestPossiblePosition = data.LowestPossiblePosition;
    LastPositionOutsideTheTop = data.LastPositionOutsideTheTop;
    AllBotEntitiesTypeData = data.AllBotEntitiesTypeData;
    // The curve is rebuilt from the source's text, not copied from its keys, so keys edited by
    // hand must be exported first to be carried over.
    ImportCurveKeyframes(data._progressionCurveKeyframesString);
}

void LeaderboardGenerationSettings::JSONImport(std::string_view json) {
    UpdateData(JsonDataStorageUtils::Deserialize<LeaderboardGenerationSettings>(json));
}

void LeaderboardGenerationSettings::FetchUpdatedVersionFromRemoteConfig() {
    const auto apply = [this](const RemoteConfigValue& value) {
        if (value.HasValue()) UpdateData(value.As<LeaderboardGenerationSettings>());
    };
    // The version picks the remote key, MAIN giving "MAIN_leaderboard_entities_data". UpdateData
    // leaves the version alone, so an update cannot redirect later fetches.
    RemoteConfigFetcher::GetValue(EnumName(_leaderboardVersion) + "_leaderboard_entities_data", {this, apply});
}

}  // namespace game
