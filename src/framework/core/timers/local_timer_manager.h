/*
 * Declares a component that holds running and expired timers in a saved store and tells listeners
 * when they change or end. Time moves them along in two ways: the update pass every few frames,
 * and those lookups that refresh before they answer. Listeners run inside these calls, so a caller
 * must expect timers to be changed or removed by the time a call returns.
 */
#pragma once

#include <map>
#include <optional>

#include "framework/core/saves/json_data_storage.h"
#include "framework/core/timers/timer_manager.h"

namespace framework {

// The timer manager on the device's UTC clock. It loads its store when it wakes.
class LocalTimerManager : public Component, public ITimerManager {
public:
    void Describe(Fields& f) override;

    void AddExpiredTimerListener(const std::string& id, const TimerCallback& callback) override;
    void RemoveExpiredTimerListener(const std::string& id, const TimerCallback& callback) override;
    void ClearAllExpired() override;
    void ClearAllRunning() override;
    void Clear() override;
    TimerInfo CreateTimer(const std::string& id, float expiresInSeconds, const std::string& param = {}) override;
    TimerInfo RemoveTimer(const std::string& id) override;
    bool IncreaseTimerIfRunning(const std::string& id, float increaseBySeconds) override;
    bool DecreaseTimerIfRunning(const std::string& id, float decreaseBySeconds) override;
    // Shortens the wait but keeps the timer's Duration, whereas DecreaseTimerIfRunning cuts both.
    bool SkipAmountOfSecondsIfRunning(const std::string& id, float amountToSkip) override;
    bool ChangeTimerDurationIfRunning(const std::string& id, float durationInSeconds) override;
    bool SetExpiredIfRunning(const TimerInfo& timerInfo) override;
    bool SetExpiredIfRunning(const std::string& id) override;
    void SetAllExpired() override;
    // Not const, as looking up a due timer expires it and calls the listeners. The const lookups
    // take the lists as they stand.
    TimerInfo GetTimerInfo(const std::string& id) override;
    TimerInfo GetRunningTimerInfo(const std::string& id) override;
    TimerInfo GetExpiredTimerInfo(const std::string& id) const override;
    void GetUnconsumedExpiredTimers(const TimerCallback& callback) const override;
    std::vector<TimerInfo> GetRunningTimersWithPrefix(std::string_view prefix) const override;
    std::vector<TimerInfo> GetExpiredTimersWithPrefix(std::string_view prefix) const override;
    std::vector<TimerInfo> GetTimersWithPrefix(std::string_view prefix) const override;
    double GetTimerExpirationDuration(const TimerInfoSO& timer) const override;
    std::string GetTimerExpirationDurationFormat(const TimerInfo& timer) const override;
    std::string GetTimerExpirationDurationFormat(const std::string& timerID) override;
    bool IsTimerRunning(const std::string& id) override;
    bool IsTimerExpired(const std::string& id) override;
    bool IsTimerDefined(const std::string& id) const override;
    // True only if this very call expired the timer. Taken by value, so the timer outlives its
    // removal from the lists while listeners run.
    bool RefreshTimerInfo(TimerInfo timerInfo) override;
    void RefreshAll() override;
    DateTime GetCurrentDateTime() const override;
    void Save() override;

    TimeManagerSO& Store() const;

    std::string UniqueSaveID = "casy";
    // Frames between two refresh passes; negative for none.
    int UpdateInterval = 10;

protected:
    void Awake() override;

private:
    void Update() override;
    bool IsRunning(const TimerInfo& timer) const;
    // Applies a change to a running timer, then re-sorts, saves and signals.
    bool Change(const std::string& id, const std::function<void(TimerInfoSO&)>& change);
    void SaveChanges();

    // Empty until Awake fills it.
    std::optional<JSDataStorage<TimeManagerSO>> _storage;
    // Keyed by ID and not by timer, so a listener can be added before its timer exists and stays
    // through restarts.
    std::map<std::string, Signal<const TimerInfo&>> _expiredCallbacks;
    // Updates since the last pass; SetExpiredIfRunning raises it to bring the next pass forward.
    int _frameCounter = 0;
};

}  // namespace framework
