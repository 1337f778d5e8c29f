/*
 * Ties the parts of a mode's layout to the names they are stored under, and offers a method,
 * callable by name, that plays the explosion sound.
 */
#include "game/windows/new_unit/build_anim_template.h"

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"
#include "game/windows/new_unit/build_anim_controller.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(BuildAnimTemplate);
REGISTER_TYPE(PlayExplosionSound);

void BuildAnimTemplate::Describe(Fields& f) {
    ParentViewBehaviour::Describe(f);
    f.Required("OldUnit1", OldUnit1).Required("OldUnit2", OldUnit2);
    f.Required("NextUnit", NextUnit)("NextUnitTeaser", NextUnitTeaser);
    f.Required("BuildWrapper", BuildWrapper).Required("BuildAnimController", BuildAnimController);
    f("MergeAnim", MergeAnim)("UnitName", UnitName)("UnitLevel", UnitLevel)("NextUnitLevel", NextUnitLevel)(
        "EarningsPerSecond", EarningsPerSecond);
}

void PlayExplosionSound::DescribeMethods(Methods& m) {
    // Callers must use this string and not "Play", so changing it breaks every clip that holds it.
    m("PlayExplosionSound", this, &PlayExplosionSound::Play);
}

void PlayExplosionSound::Play() {
    // Looked up at each call, so the sound follows the current set.
    Sound::Play(CurrentSounds().Explosion);
}

}  // namespace game
