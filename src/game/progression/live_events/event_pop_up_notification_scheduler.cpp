/*
 * Queues a reminder when the time left in an event falls to one of the configured marks, and when
 * the player enters the event's mode with two hours or less to go. OnTimeChange counts the marks
 * reached now and at the previous beat, so no list of reminders already given is needed.
 */
#include "game/progression/live_events/event_pop_up_notification_scheduler.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/hud/notifications/event_time_remaining_notification.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/live_events/event_manager.h"

namespace game {

REGISTER_TYPE(EventPopUpNotificationScheduler);

namespace {

constexpr double RemindOnEntryWithinSeconds = 2 * 60 * 60;

}  // namespace

void EventPopUpNotificationScheduler::Describe(Fields& f) {
    f.Required("EventTimer", EventTimer)("EventEndsInMinutesTerm", EventEndsInMinutesTerm);
    f("NotifyAtMinutesRemaining", NotifyAtMinutesRemaining);
}

void EventPopUpNotificationScheduler::Check() const {
    Require(std::ranges::is_sorted(NotifyAtMinutesRemaining, std::greater()),
            "NotifyAtMinutesRemaining must run from the largest down");
}

void EventPopUpNotificationScheduler::Start() {
    EventTimer->SignalOnTimeChange.Add(this, &EventPopUpNotificationScheduler::OnTimeChange);
    TavrinGame::EventAggregator()->Register<EventGameModeTransition>(
        this, &EventPopUpNotificationScheduler::OnGameModeTransition);
}

void EventPopUpNotificationScheduler::OnTimeChange(double secondsRemaining) {
    if (EventTimer->State() != TimerState::Running) return;
    // From 905 to 899 seconds the count rises from 1 to 2, as the mark of 15 minutes is reached,
    // and one reminder is queued. A leap over several marks also queues just one. When a new event
    // sets the time up again, the count falls and nothing is queued.
    if (MarksReachedAt(secondsRemaining) > MarksReachedAt(_lastSecondsRemaining)) QueueReminder();
    _lastSecondsRemaining = secondsRemaining;
}

void EventPopUpNotificationScheduler::OnGameModeTransition(const EventGameModeTransition& transition) {
    const EventManager& events = *EventManager::Instance();
    const auto event = events.CurrentEvent();
    // The event is tested before its mode is read. The modes are compared as objects, so only the
    // very definition that the event uses counts.
    if (!transition.Finished || !event || GameMode::Current()->Definition() != event->GameModeDefinition) return;
    if (events.GetSecondsRemaining() <= RemindOnEntryWithinSeconds) QueueReminder();
}

std::ptrdiff_t EventPopUpNotificationScheduler::MarksReachedAt(double secondsRemaining) const {
    // A mark counts from its exact second on: 15 minutes are reached at 900.
    return std::ranges::count_if(NotifyAtMinutesRemaining, [=](int mark) { return mark * 60 >= secondsRemaining; });
}

void EventPopUpNotificationScheduler::QueueReminder() const {
    TavrinGame::WindowExt()->PopUpNotifications().EnqueueNotification(
        std::make_shared<EventTimeRemainingNotification>(EventEndsInMinutesTerm));
}

}  // namespace game
