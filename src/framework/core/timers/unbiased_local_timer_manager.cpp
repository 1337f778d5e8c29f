/*
 * Runs the local timer manager on the device's local time less TimeOffset, which is read again on
 * waking and on each resume.
 */
#include "framework/core/timers/unbiased_local_timer_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(UnbiasedLocalTimerManager);

void UnbiasedLocalTimerManager::Describe(Fields& f) {
    LocalTimerManager::Describe(f);
    f("TimeOffset", TimeOffset);
}

DateTime UnbiasedLocalTimerManager::GetCurrentDateTime() const {
    // With an offset of 3600, a device clock at 15:00 gives 14:00.
    return Time::LocalNow().AddSeconds(-static_cast<float>(TimeOffset));
}

void UnbiasedLocalTimerManager::Awake() {
    LocalTimerManager::Awake();
    StartSession();
}

void UnbiasedLocalTimerManager::OnApplicationPause(bool paused) {
    if (paused) {
        TimeSource.OnSessionEnd();
    } else {
        StartSession();
    }
}

void UnbiasedLocalTimerManager::StartSession() {
    // Comes first, so that the offset is read within the new session.
    TimeSource.OnSessionStart();
    UpdateTimeOffset();
}

}  // namespace framework
