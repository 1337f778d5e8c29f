/*
 * Looks up the current mode's skin afresh on each call; without one, sounds come from a single
 * default-built model that is never destroyed early.
 */
#include "game/world/skins/current_skin.h"

#include "game/model/modes/game_mode.h"

namespace game {

std::shared_ptr<AGameModeSkin> CurrentSkin() {
    const Ref<GameMode> mode = GameMode::Current();
    return mode ? mode->GameModeSkin() : nullptr;
}

const SoundModel& CurrentSounds() {
    static const SoundModel silence;
    const std::shared_ptr<AGameModeSkin> skin = CurrentSkin();
    return skin ? *skin->SoundModel : silence;
}

}  // namespace game
