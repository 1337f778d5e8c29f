#pragma once

#include "engine/platform/unbiased_clock.h"
#include "framework/core/timers/local_timer_manager.h"

namespace framework {

// A timer manager on local time that does not follow the player's changes of the device clock. It learns of a change
// when the game starts or resumes.
class UnbiasedLocalTimerManager : public LocalTimerManager {
public:
    void Describe(Fields& f) override;

    DateTime GetCurrentDateTime() const override;
    void UpdateTimeOffset() { TimeOffset = TimeSource.Offset(); }
    bool IsUsingSystemTime() const { return TimeSource.IsUsingSystemTime(); }

    // The seconds that the device clock is ahead.
    std::int64_t TimeOffset = 0;
    UnbiasedClock TimeSource;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { TimeSource.OnSessionEnd(); }

private:
    void StartSession();
};

}  // namespace framework
