#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/modes/game_mode_definition.h"

namespace game {

// One live event: a game mode of its own that runs for a few days.
class EventDefinition : public Described {
public:
    std::shared_ptr<game::GameModeDefinition> GameModeDefinition;
    std::shared_ptr<AGameModeSkin> GameModeSkin;
    int ProbabilityWeight = 100;
    // Paid when the event's summary is closed.
    int RewardDiamonds = 30;

    void Describe(Fields& f) override;
};

// The main game mode, and the events that take turns beside it.
class EventDefinitions : public Described {
public:
    std::shared_ptr<GameModeDefinition> MainGameMode;
    std::vector<std::shared_ptr<EventDefinition>> Events;

    void Describe(Fields& f) override;
};

}  // namespace game
