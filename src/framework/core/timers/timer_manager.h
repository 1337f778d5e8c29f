#pragma once

#include "engine/core/date_time.h"
#include "framework/core/root/singleton.h"
#include "framework/core/timers/timer_store.h"

namespace framework {

enum class TimerRefreshEvent { GlobalRefresh, Added, Updated, Expired, Disposed };

// Named countdowns that go on while the game is closed, and the game's clock. A timer runs until its instant has
// passed and a refresh has noticed; it is then expired until it is removed or created anew. Every change is saved.
class ITimerManager {
public:
    using TimerCallback = Callback<void(const TimerInfo&)>;

    virtual ~ITimerManager() = default;

    virtual void AddExpiredTimerListener(const std::string& id, const TimerCallback& callback) = 0;
    virtual void RemoveExpiredTimerListener(const std::string& id, const TimerCallback& callback) = 0;

    // These three signal nothing.
    virtual void ClearAllExpired() = 0;
    virtual void ClearAllRunning() = 0;
    virtual void Clear() = 0;

    // Starts the timer, or restarts it with the record that it already has.
    virtual TimerInfo CreateTimer(const std::string& id, float expiresInSeconds, const std::string& param = {}) = 0;
    virtual TimerInfo RemoveTimer(const std::string& id) = 0;

    virtual bool IncreaseTimerIfRunning(const std::string& id, float increaseBySeconds) = 0;
    virtual bool DecreaseTimerIfRunning(const std::string& id, float decreaseBySeconds) = 0;
    // Like decreasing, but the duration stays.
    virtual bool SkipAmountOfSecondsIfRunning(const std::string& id, float amountToSkip) = 0;
    // Counts from now.
    virtual bool ChangeTimerDurationIfRunning(const std::string& id, float durationInSeconds) = 0;
    // Makes the timer due; it expires on the next frame.
    virtual bool SetExpiredIfRunning(const TimerInfo& timerInfo) = 0;
    virtual bool SetExpiredIfRunning(const std::string& id) = 0;
    virtual void SetAllExpired() = 0;

    // The first two refresh a running timer, so what they answer may just have expired.
    virtual TimerInfo GetTimerInfo(const std::string& id) = 0;
    virtual TimerInfo GetRunningTimerInfo(const std::string& id) = 0;
    virtual TimerInfo GetExpiredTimerInfo(const std::string& id) const = 0;
    virtual void GetUnconsumedExpiredTimers(const TimerCallback& callback) const = 0;
    virtual std::vector<TimerInfo> GetRunningTimersWithPrefix(std::string_view prefix) const = 0;
    virtual std::vector<TimerInfo> GetExpiredTimersWithPrefix(std::string_view prefix) const = 0;
    virtual std::vector<TimerInfo> GetTimersWithPrefix(std::string_view prefix) const = 0;

    // The seconds that are left; negative once the instant has passed.
    virtual double GetTimerExpirationDuration(const TimerInfoSO& timer) const = 0;
    // "n/a" when there is no such timer.
    virtual std::string GetTimerExpirationDurationFormat(const TimerInfo& timer) const = 0;
    virtual std::string GetTimerExpirationDurationFormat(const std::string& timerID) = 0;

    // The first two refresh all timers.
    virtual bool IsTimerRunning(const std::string& id) = 0;
    virtual bool IsTimerExpired(const std::string& id) = 0;
    virtual bool IsTimerDefined(const std::string& id) const = 0;

    // True when this call expired the timer.
    virtual bool RefreshTimerInfo(TimerInfo timerInfo) = 0;
    virtual void RefreshAll() = 0;

    virtual DateTime GetCurrentDateTime() const = 0;
    std::int64_t GetCurrentTicks() const { return GetCurrentDateTime().Ticks; }
    virtual void Save() = 0;

    // GlobalRefresh comes without a record.
    Signal<TimerRefreshEvent, const TimerInfo&> OnRefreshSignal;
};

// The single instance through which everyone reaches the active timer manager.
class TimerManager : public Singleton<TimerManager> {
public:
    void Describe(Fields& f) override;

    // Short for Instance()->tm, and empty when there is no instance.
    static Ref<ITimerManager> Active();

    Ref<ITimerManager> tm;
};

}  // namespace framework
