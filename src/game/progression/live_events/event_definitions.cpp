#include "game/progression/live_events/event_definitions.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(EventDefinitions);

void EventDefinition::Describe(Fields& f) {
    f.Required("GameModeDefinition", GameModeDefinition);
    f("ProbabilityWeight", ProbabilityWeight)("RewardDiamonds", RewardDiamonds);
}

void EventDefinitions::Describe(Fields& f) {
    f.Required("MainGameMode", MainGameMode)("Events", Events);
}

}  // namespace game
