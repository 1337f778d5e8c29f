#include "game/progression/live_events/event_manager.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(EventManager);

void EventManager::Describe(Fields& f) {
    f.Required("Definitions", Definitions);
}

}  // namespace game
