#pragma once

#include "game/world/skins/game_mode_skin.h"

namespace game {

// Null while no game mode is current.
std::shared_ptr<AGameModeSkin> CurrentSkin();
// All silent while there is none: Sound::Play(CurrentSounds().MergeEffect).
const SoundModel& CurrentSounds();

}  // namespace game
