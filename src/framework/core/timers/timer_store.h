#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/saves/save_object.h"

namespace framework {

// One named timer.
struct TimerInfoSO : Described {
    void Describe(Fields& f) override;

    std::string ID;
    // Whatever its creator wants to remember with it.
    std::string Param;
    // The instant of expiry on the timer manager's clock.
    std::int64_t ExpireTicks = 0;
    float Duration = 0;
    bool IsExpired = false;
    // For a consumer to set once it has dealt with the expiry.
    bool IsConsumed = false;
};

// Shared, because those who follow a timer may keep its record after the manager has dropped it.
using TimerInfo = std::shared_ptr<TimerInfoSO>;

// The record of the timer store. No id is in it twice.
class TimeManagerSO : public ASaveObject {
public:
    void Describe(Fields& f) override;
    void WriteDefaults() override;
    void OnFieldsChanged() override;

    TimerInfo FindRunning(std::string_view id) const;
    TimerInfo FindExpired(std::string_view id) const;
    // Puts a timer at its place among the running ones, after those that expire at the same instant.
    void PlaceRunning(TimerInfo timer);
    // Takes a timer out of whichever list has it.
    TimerInfo Remove(std::string_view id);

    // Moves a running timer to the end of the expired ones.
    void Expire(const TimerInfo& timer);
    void ClearRunning();
    void ClearExpired();

    // Change the lists only through the operations above, which keep the indexes in step.
    // In the order in which they expired.
    std::vector<TimerInfo> ExpiredTimers;
    // The earliest first.
    std::vector<TimerInfo> RunningTimers;

private:
    using Index = std::map<std::string, TimerInfo, std::less<>>;

    static TimerInfo FindIn(const Index& index, std::string_view id);

    Index _runningByID;
    Index _expiredByID;
};

}  // namespace framework
