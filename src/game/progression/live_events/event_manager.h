#pragma once

#include "framework/core/root/singleton.h"
#include "game/progression/live_events/event_definitions.h"

namespace game {

// Names the main game mode. It must be awake before any mode's save set is first read.
class EventManager : public Singleton<EventManager> {
public:
    std::shared_ptr<EventDefinitions> Definitions;

    void Describe(Fields& f) override;

    std::shared_ptr<GameModeDefinition> MainGameMode() const { return Definitions->MainGameMode; }
};

}  // namespace game
