/*
 * Reaches the active timer manager through the singleton; callers must test the result, which can
 * be null.
 */
#include "framework/core/timers/timer_manager.h"

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(TimerManager);

void TimerManager::Describe(Fields& f) {
    f.Required("TimerComponent", tm);
}

Ref<ITimerManager> TimerManager::Active() {
    const Ref<TimerManager> instance = Instance();
    return instance ? instance->tm : nullptr;
}

}  // namespace framework
