#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "game/prelude.h"

namespace game {

class GameModeDefinition;

// What runs the game mode's initialisation and its changes: the main screen's controller, on the mode's own object or
// on one above it.
class IGameModeHost {
public:
    virtual ~IGameModeHost() = default;

    // The screen has opened, and no initialisation or change of mode is under way.
    virtual bool Ready() const = 0;
    // Waits for Ready, and ends once the new mode is initialised.
    virtual Routine ChangeModeSequence(std::shared_ptr<GameModeDefinition> definition) = 0;
};

}  // namespace game
