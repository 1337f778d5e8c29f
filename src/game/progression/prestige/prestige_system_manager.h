#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/event_aggregator.h"
#include "framework/core/root/service.h"
#include "game/model/definitions/prestige_system_settings.h"

namespace game {

class GameMode;

// The run has been reset by a prestige.
struct EventOnPrestigeProgressResetOccurred : IEvent {};

// One line of the conversion: so many units of one level.
struct RestartPrestigeRewardUnitAmountTuple {
    int UnitLevel = 0;
    int Amount = 0;

    bool operator==(const RestartPrestigeRewardUnitAmountTuple&) const = default;
};

// Prestige: the player of the main mode turns the board into town tools, rises a rank and starts the run again.
class PrestigeSystemManager : public AServiceManager<PrestigeSystemManager> {
public:
    using UnitTuple = RestartPrestigeRewardUnitAmountTuple;

    // The prestige window starts this timer at each reset.
    static constexpr const char* CooldownTimerID = "_prestigeResetCooldown";

    static bool IsAllowedInCurrentGameMode();

    void Describe(Fields& f) override;

    // The content's, until the remote ones replace them.
    const std::shared_ptr<game::PrestigeSystemSettings>& PrestigeSystemSettings() const { return _settings; }

    // The unit level that this run has to discover.
    int GetRequiredPrestigeLevel() const;
    bool IsReadyToPrestige() const;
    bool PrestigeResetHasBeenUnlocked() const { return IsReadyToPrestige(); }
    bool IsTownUnlocked() const;
    bool IsCooldownRunning() const;

    // What the board is worth in town tools. The result and its lines, highest level first, are kept.
    double CalculateCompletePrestigeCurrencyWorth();
    double LatestCalculatedReward() const { return _latestCalculatedReward; }
    const std::vector<UnitTuple>& LatestCalculatedPrestigeRewardUnitsAmoutsTuples() const { return _latestTuples; }

    double GetConversionRateForUnitTuple(const UnitTuple& tuple) const;
    double GetPrestigeCurrencyWorthOfUnitTuple(const UnitTuple& tuple) const;
    // One unit of every level that is worth anything, from `maxLevel` down.
    std::vector<UnitTuple> GetAllPossibleRewardsResetTuplesToCertainLevel(int maxLevel) const;

    // Pays the reward and resets the run; does nothing outside the main mode. It tests neither readiness nor cooldown.
    void HandlePrestigeProgressReset();

private:
    void Start() override;
    void NoteUnlockTime();

    void GrantReward();
    static void ResetRun(GameMode& mode);

    std::shared_ptr<game::PrestigeSystemSettings> _settings = std::make_shared<game::PrestigeSystemSettings>();
    double _latestCalculatedReward = 0;
    std::vector<UnitTuple> _latestTuples;
};

}  // namespace game
