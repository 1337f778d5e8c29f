#pragma once

#include <vector>

#include "engine/locale/term.h"
#include "framework/core/timers/timer_controller.h"
#include "game/prelude.h"

namespace game {

struct EventGameModeTransition;

// Reminds the player that the live event is about to end: whenever its time falls to one of a few marks, and on
// entering it during its last two hours.
class EventPopUpNotificationScheduler : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Follows the event manager's timer.
    Ref<TimerController> EventTimer;
    Term EventEndsInMinutesTerm;
    // From the largest down.
    std::vector<int> NotifyAtMinutesRemaining{30, 15, 10, 5, 1};

private:
    void Start() override;

    void OnTimeChange(double secondsRemaining);
    void OnGameModeTransition(const EventGameModeTransition& transition);
    std::ptrdiff_t MarksReachedAt(double secondsRemaining) const;
    void QueueReminder() const;

    // At 0 every mark counts as reached, so the first beat reminds of nothing.
    double _lastSecondsRemaining = 0;
};

}  // namespace game
