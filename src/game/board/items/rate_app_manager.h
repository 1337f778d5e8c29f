#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

struct EventNewUnitLevelDiscovered;

// Puts the rate box on the main mode's board with each discovery from a certain level on, until the player has rated.
class RateAppManager : public AGameModeBehaviour {
public:
    using AGameModeBehaviour::Initialize;

private:
    void Initialize() override;
    void ResetState() override;
    void OnUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event);
};

}  // namespace game
