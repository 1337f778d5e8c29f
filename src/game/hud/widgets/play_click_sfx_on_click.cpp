/*
 * Answers each tap of the button on its object with a vibration and a click sound, while enabled.
 */
#include "game/hud/widgets/play_click_sfx_on_click.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "game/world/skins/current_skin.h"
#include "services/vibration/vibrations.h"

namespace game {

REGISTER_TYPE(PlayClickSFXOnClick);

void PlayClickSFXOnClick::Check() const {
    Require(static_cast<bool>(GetComponent<Button>()), "PlayClickSFXOnClick needs a button on its object");
}

void PlayClickSFXOnClick::OnEnable() {
    // Relies on the button that Check requires; OnDisable also copes without one.
    GetComponent<Button>()->OnClick.Add(this, &PlayClickSFXOnClick::OnClick);
}

void PlayClickSFXOnClick::OnDisable() {
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.RemoveAll(this);
}

void PlayClickSFXOnClick::OnClick() {
    Vibrations::Vibrate(VibrationIntensity::Moderate);
    // Looked up at each tap, so the sound follows the current choice.
    Sound::Play(CurrentSounds().ButtonClick);
}

}  // namespace game
