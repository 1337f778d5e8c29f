#pragma once

#include "game/prelude.h"

namespace game {

// Brings the sound, the music and the frame rate into line with the player's saved switches.
void ApplyPlayerSettings();

}  // namespace game
