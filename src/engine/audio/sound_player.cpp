/*
 * Exposes the clip, its options and the enable switch as fields and PlaySound as a method, and
 * plays on enabling if the switch is set.
 */
#include "engine/audio/sound_player.h"

#include "engine/core/methods.h"

namespace engine {

REGISTER_TYPE(SoundPlayer);

void SoundPlayer::Describe(Fields& f) {
    f.Required("Clip", _clip)("Volume", _options.Volume)("Pitch", _options.Pitch)("PlayOnEnable", _playOnEnable);
}

void SoundPlayer::DescribeMethods(Methods& m) {
    m("PlaySound", this, &SoundPlayer::Play);
}

void SoundPlayer::OnEnable() {
    if (_playOnEnable) Play();
}

}  // namespace engine
