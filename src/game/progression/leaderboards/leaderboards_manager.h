#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/root/service.h"
#include "game/model/definitions/leaderboard_generation_settings.h"

namespace game {

class BaseRandomWordGenerator;
class GameModeSaveData;
class RemoteConfigValue;

// One row of a leaderboard.
struct LeaderboardEntity {
    std::string Name;
    // From 1, once the board is sorted.
    int Position = -1;
    double LeaderboardValue = 0;
    bool IsPlayer = false;
    BotProgressionBehaviourType BehaviourType = BotProgressionBehaviourType::NOOB;
};

// The leaderboards of the main mode and of the latest event. There is no server: each board is made up on the
// device from a seed of the device, the board and the event, so that it comes out the same every time, with the
// player's own total earnings among opponents whose values follow the player's along their curves.
class LeaderboardsManager : public AServiceManager<LeaderboardsManager> {
public:
    LeaderboardsManager() { RegInGlobalManager = true; }

    // The remote switch; false until it has answered.
    static bool IsLeaderboardsEnabled();
    // Whether an event has run whose board can be shown.
    static bool IsEventLeaderboardAvailable();

    void Describe(Fields& f) override;
    void Check() const override;

    LeaderboardVersion NewestGeneratedLeaderboardType() const { return _newestGeneratedLeaderboardType; }
    const LeaderboardEntity& NewestGeneratedPlayerEntity() const { return _newestGeneratedPlayerEntity; }
    const std::vector<LeaderboardEntity>& NewestGeneratedLeaderboardEntities() const {
        return _newestGeneratedLeaderboardEntities;
    }

    void GenerateLeaderboardEntities(LeaderboardVersion version);
    // `entriesCount` rows from `startPosition` (from 1) on, drawn back so that the page is full where the board allows.
    std::vector<LeaderboardEntity> GetLeaderboardEntities(LeaderboardVersion version, int startPosition,
                                                          int entriesCount);
    // The player's rank, or where the player would be below the rows that are kept.
    int GetPlayerPositionInLeaderboard(LeaderboardVersion version);
    double GetPlayersLeaderboardValue(LeaderboardVersion version) const;
    // The save set of the current event, or else of the last; it may not be loaded yet.
    Ref<GameModeSaveData> TryGetEventSaveData() const;
    std::shared_ptr<const LeaderboardGenerationSettings> GetLeaderboardSettings(LeaderboardVersion version) const;
    bool IsPlayerInTopArea(LeaderboardVersion version) const;
    int EvaluatePlayerPositionOutsideTop(LeaderboardVersion version) const;

    // The curves of the bots: what a bot with start s and offset o has against a player at p.
    static double BotValue(BotProgressionBehaviourType type, double start, double offset, double player);
    // The seed of a board; the same on every machine, and wrapping as unsigned 32-bit numbers do.
    static std::uint32_t BoardSeed(LeaderboardVersion version, std::string_view deviceIdentifier, int eventCounter,
                                   std::string_view eventModePrefix);

private:
    void Start() override;
    void OnRemoteSettings(LeaderboardVersion version, const RemoteConfigValue& value);
    std::shared_ptr<LeaderboardGenerationSettings>* FindSettings(LeaderboardVersion version);

    std::shared_ptr<BaseRandomWordGenerator> _nameRandomGenerator;
    std::vector<std::shared_ptr<LeaderboardGenerationSettings>> _leaderboardsGenerationSettings;

    LeaderboardVersion _newestGeneratedLeaderboardType = LeaderboardVersion::UNDEFINED;
    LeaderboardEntity _newestGeneratedPlayerEntity;
    std::vector<LeaderboardEntity> _newestGeneratedLeaderboardEntities;
};

}  // namespace game
