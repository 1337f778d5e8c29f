/*
 * Shows the level, plays its sound and holds the caller's callback until the animation reports its
 * end.
 */
#include "game/windows/profile/incoming_level_up_indicator.h"

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/text/text.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(IncomingLevelUpIndicator);

void IncomingLevelUpIndicator::Describe(Fields& f) {
    f.Required("LevelText", _levelText);
}

void IncomingLevelUpIndicator::DescribeMethods(Methods& m) {
    // The animation's event refers to the method by this string, so the two have to be renamed
    // together.
    m("OnAnimationFinished", this, &IncomingLevelUpIndicator::OnAnimationFinished);
}

void IncomingLevelUpIndicator::ShowNewLevel(const LevelUpContext& context, Action onFinished) {
    // A later call replaces a callback that has not run yet.
    _onFinished = std::move(onFinished);
    _levelText->SetText(std::to_string(context.Level));
    Sound::Play(CurrentSounds().LevelUpStar);
}

}  // namespace game
