/*
 * Describes the configured events, takes an event's id and looks from its skin, and refuses a set
 * of events whose ids or modes would clash.
 */
#include "game/progression/live_events/event_definitions.h"

#include <set>

#include "engine/core/fields.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(EventDefinitions);

void EventDefinition::Describe(Fields& f) {
    f.Required("GameModeDefinition", GameModeDefinition).Required("GameModeSkin", GameModeSkin);
    f("ProbabilityWeight", ProbabilityWeight)("RewardDiamonds", RewardDiamonds);
}

// Returns a reference into the skin, so it lasts as long as the skin does. The skin must not be
// null, which Check makes sure of.
const std::string& EventDefinition::EventID() const {
    return GameModeSkin->EventGameModePrefix;
}

std::shared_ptr<Sprite> EventDefinition::TitleSprite() const {
    return GameModeSkin->TitleSprite;
}

const EventButtonSkin& EventDefinition::ButtonSkin() const {
    return GameModeSkin->EventButtonSkin;
}

void EventDefinitions::Describe(Fields& f) {
    f.Required("MainGameMode", MainGameMode)("Events", Events);
}

void EventDefinitions::Check() const {
    // The end of an event deletes the saves under its id.
    std::set<std::string> taken{"", GameModeSaveData::MainPrefix};
    for (const auto& event : Events) {
        // The tests run from left to right, so a missing event or skin fails before its id is
        // read. The insert reports false for an id already in the set, so the second of two events
        // with the same id is refused.
        Require(event && event->GameModeSkin && taken.insert(event->EventID()).second,
                "each event needs a skin with an EventGameModePrefix of its own");
        // ApplySkin writes into the mode's definition, so an event sharing the main mode's object
        // would dress the main mode too.
        Require(event->GameModeDefinition != MainGameMode, "an event needs another mode than the main one");
    }
}

}  // namespace game
