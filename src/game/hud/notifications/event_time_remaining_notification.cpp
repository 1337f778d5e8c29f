/*
 * Fills a toast with the minutes left and the translated name of the running live event, and drops
 * it if the player is no longer in that event's mode.
 */
#include "game/hud/notifications/event_time_remaining_notification.h"

#include "engine/locale/localize.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {
namespace {

// A reminder that comes a little late still names the full minute.
constexpr double GraceSeconds = 15;

}  // namespace

// Needs a running event, which it dereferences unchecked. IsStillValid establishes that, so call
// it first, as PopupNotificationController does.
void EventTimeRemainingNotification::ApplyTo(Localize& messageDisplay) const {
    const EventManager& events = *EventManager::Instance();
    const AGameModeSkin& skin = *events.CurrentEvent()->GameModeDefinition->GameModeSkin;
    // With 290 seconds left, 305 / 60 rounds down to 5, where 290 / 60 would give 4.
    messageDisplay.SetParameter("PARAM1", FloorToInt((events.GetSecondsRemaining() + GraceSeconds) / 60));
    messageDisplay.SetParameter("PARAM2", skin.EventButtonSkin.NameTerm.Translate());
    messageDisplay.SetTerm(MessageTerm);
}

bool EventTimeRemainingNotification::IsStillValid() const {
    const Ref<EventManager> events = EventManager::Instance();
    const auto running = events ? events->CurrentEvent() : nullptr;
    return running && GameMode::Current() && GameMode::Current()->Definition() == running->GameModeDefinition;
}

}  // namespace game
