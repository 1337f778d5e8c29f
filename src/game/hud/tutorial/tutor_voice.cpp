/*
 * Restarts the label's typing for each spoken line and plays the tutor's sounds from the current
 * set. The methods are registered by name so that animations can call them.
 */
#include "game/hud/tutorial/tutor_voice.h"

#include <array>

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/model/definitions/sound_model.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TutorVoice);

void TutorVoice::Describe(Fields& f) {
    f.Required("Label", _label)("CharactersPerSecond", _charactersPerSecond);
}

void TutorVoice::Check() const {
    // Speak divides by this number.
    Require(_charactersPerSecond > 0, "CharactersPerSecond must be above 0");
}

void TutorVoice::DescribeMethods(Methods& m) {
    m("Speak", this, &TutorVoice::Speak);
    m("PlayPoseSound", this, &TutorVoice::PlayPoseSound);
    m("PlayCheerSound", this, &TutorVoice::PlayCheerSound);
}

void TutorVoice::Speak() {
    // An earlier line may still be typing, and two tweens would fight over the same label.
    _typing.Kill();
    _label->SetMaxVisibleCharacters(0);
    // The pace stays the same whatever the length: 110 characters at 55 per second take 2 seconds.
    const float seconds = static_cast<float>(_label->CharacterCount()) / _charactersPerSecond;
    _typing = TweenTypewriter(*_label, _label->GetText(), seconds);

    // In turn, so that no two lines in a row sound the same.
    const SoundModel& sounds = CurrentSounds();
    const std::array mumbles{sounds.MechanicMumble1, sounds.MechanicMumble2, sounds.MechanicMumble3};
    // Counts from 0, so the fourth line has index 3 and gets the first mumble again.
    Sound::Play(mumbles[_linesSpoken++ % mumbles.size()]);
}

void TutorVoice::PlayPoseSound() {
    Sound::Play(CurrentSounds().MechanicChangePose);
}

void TutorVoice::PlayCheerSound() {
    Sound::Play(CurrentSounds().MechanicFreakOut);
}

}  // namespace game
