/*
 * Counts foreground seconds as a recorded total plus the stretch since a start timestamp. Counting
 * begins once the saves are loaded, stops on pause and starts again on resume, while a routine
 * commits the running stretch at intervals. Readers go through Engagement::Time, which finds the
 * tracker as a service.
 */
#include "game/model/engagement/engagement_time_tracker.h"

#include <algorithm>

#include "framework/core/timers/timer_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode_save_data.h"

namespace game {

REGISTER_TYPE(EngagementTimeTracker);

namespace {

// Any timestamp of 0 or less counts as not running, both for the uncommitted time and for
// eligibility.
constexpr std::int64_t Stopped = -1;

std::int64_t GetCurrentTimestamp() {
    return (TimerManager::Active()->GetCurrentDateTime() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
}

}  // namespace

std::optional<std::int64_t> Engagement::Time() {
    const Ref<IEngagementTimeTracker> tracker = AGame::Service<IEngagementTimeTracker>();
    return tracker ? tracker->TotalUserEngagement() : std::nullopt;
}

Routine EngagementTimeTracker::StartWhenLoaded() {
    co_await Until([] { return GlobalData::IsLoaded() && GameModeSaveData::Main()->IsLoaded(); });

    // A reference to the app data's own pointer, so a new record is stored there too and not just
    // in this tracker.
    std::shared_ptr<EngagementTimeSO>& record = GlobalData::AppData()->EngagementTimeSO;
    if (!record) record = std::make_shared<EngagementTimeSO>();
    _data = record;
    if (IsUserEligibleForTracking()) StartTracking();
}

bool EngagementTimeTracker::IsUserEligibleForTracking() const {
    if (!IsInitialized()) return false;
    // Below 2 means that no level above the first was ever discovered. Later on, recorded time or
    // a running timestamp keeps the player eligible.
    const bool isNewPlayer = GameModeSaveData::Main()->Economy()->LifetimeLastUnitLevelDiscovered() < 2;
    return isNewPlayer || _data->RecordedTimeSeconds > 0 || _data->TrackingStartTimestamp > 0;
}

std::optional<std::int64_t> EngagementTimeTracker::TotalUserEngagement() const {
    if (!IsUserEligibleForTracking()) return std::nullopt;
    return _data->RecordedTimeSeconds + UncommittedSeconds(GetCurrentTimestamp());
}

std::int64_t EngagementTimeTracker::UncommittedSeconds(std::int64_t now) const {
    if (_data->TrackingStartTimestamp <= 0) return 0;
    // A clock that was set back counts as no time at all.
    return std::max<std::int64_t>(0, now - _data->TrackingStartTimestamp);
}

void EngagementTimeTracker::OnApplicationPause(bool paused) {
    // Also false until the record is set, so an early pause does not touch a null _data.
    if (!IsUserEligibleForTracking()) return;
    if (paused) {
        Commit(false);
    } else {
        StartTracking();
    }
}

void EngagementTimeTracker::StartTracking() {
    // Overwrites a timestamp left from an earlier session, so the time the game was closed is not
    // counted.
    _data->TrackingStartTimestamp = GetCurrentTimestamp();
    GlobalData::AppData()->MarkChanged();
    if (!_autoSave.IsRunning()) _autoSave = StartRoutine(AutoSave());
}

void EngagementTimeTracker::Commit(bool continueTracking) {
    const std::int64_t now = GetCurrentTimestamp();
    // The total grows and the start moves to the same instant, so no second counts twice: 100
    // recorded, start 500 and now 530 become 130 and start 530.
    _data->RecordedTimeSeconds += UncommittedSeconds(now);
    _data->TrackingStartTimestamp = continueTracking ? now : Stopped;
    GlobalData::AppData()->MarkChanged();
    if (!continueTracking) _autoSave.Stop();
}

Routine EngagementTimeTracker::AutoSave() {
    while (true) {
        co_await RealSeconds(AutoSaveIntervalSeconds);
        Commit(true);
    }
}

}  // namespace game
