/*
 * Saves the time a game mode was left; a record that has none takes the current time, so the time
 * away does not count from the smallest date.
 */
#include "game/model/records/offline_earnings_so.h"

#include "engine/core/fields.h"
#include "framework/core/timers/timer_manager.h"

namespace game {

void OfflineEarningsSO::Describe(Fields& f) {
    f("startOffline", _startOffline);
}

void OfflineEarningsSO::WriteDefaults() {
    if (_startOffline == DateTime::Min()) _startOffline = TimerManager::Active()->GetCurrentDateTime();
}

void OfflineEarningsSO::SetStartOffline(DateTime time, DirtyFlag flag) {
    _startOffline = time;
    SetDirty(flag);
}

}  // namespace game
