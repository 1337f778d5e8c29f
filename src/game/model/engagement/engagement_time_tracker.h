#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/root/service.h"
#include "game/prelude.h"

namespace game {

struct EngagementTimeSO;

class IEngagementTimeTracker {
public:
    virtual ~IEngagementTimeTracker() = default;

    virtual bool IsUserEligibleForTracking() const = 0;
    // In seconds; nothing for a player who is not tracked.
    virtual std::optional<std::int64_t> TotalUserEngagement() const = 0;
};

// The time that the player has spent with the game in the foreground.
class Engagement {
public:
    // In seconds; nothing without a tracker, before it has started, or for a player who is not tracked.
    static std::optional<std::int64_t> Time();
};

// Counts the engaged time into the app data, on the game clock. A player who had made progress before it was first
// counted is never tracked: the figure would mislead.
class EngagementTimeTracker : public AService<IEngagementTimeTracker>, public IEngagementTimeTracker {
public:
    static constexpr double AutoSaveIntervalSeconds = 30;

    bool IsInitialized() const { return _data != nullptr; }
    bool IsUserEligibleForTracking() const override;
    std::optional<std::int64_t> TotalUserEngagement() const override;

private:
    void Start() override { StartRoutine(StartWhenLoaded()); }
    void OnApplicationPause(bool paused) override;

    Routine StartWhenLoaded();
    Routine AutoSave();
    void StartTracking();
    void Commit(bool continueTracking);
    std::int64_t UncommittedSeconds(std::int64_t now) const;

    std::shared_ptr<EngagementTimeSO> _data;
    RoutineHandle _autoSave;
};

}  // namespace game
