/*
 * Fills in the level, its rewards and the progress bar, then plays the pop-up's animation. The
 * caller's callback is held until the animation calls OnAnimationFinished, which empties the
 * member before calling it, so that the callback may activate the pop-up again.
 */
#include "game/hud/experience/level_up_pop_up.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/text/text.h"
#include "game/hud/experience/level_up_progress_bar.h"
#include "game/hud/experience/level_up_reward_display.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(LevelUpPopUp);

void LevelUpSummary::DescribeSummary(Fields& f) {
    f.Required("Level", Level).Required("LevelUpProgressBar", LevelUpProgressBar)("Displays", _displays);
}

void LevelUpSummary::ShowLevel(const LevelUpContext& context) {
    Level->SetText(std::to_string(context.Level));
    for (const Ref<LevelUpRewardDisplay>& reward : _displays) reward->Initialize(context.Level, *context.GameMode);
    LevelUpProgressBar->Initialize(*context.GameMode->Economy(), context.Level);
}

void LevelUpPopUp::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    DescribeSummary(f);
    f.Required("PopUpAnimator", PopUpAnimator);
}

void LevelUpPopUp::DescribeMethods(Methods& m) {
    AViewBehaviour::DescribeMethods(m);
    // The animation calls back by this name; without it the caller would wait for ever.
    m("OnAnimationFinished", this, &LevelUpPopUp::OnAnimationFinished);
}

void LevelUpPopUp::Activate(const LevelUpContext& context, Action onFinished) {
    _onFinished = std::move(onFinished);
    ShowLevel(context);
    PopUpAnimator->SetTrigger("Play");
    Sound::Play(CurrentSounds().LevelUpStar);
}

void LevelUpPopUp::Cancel() {
    // Dropped before the animator restarts, so nothing can reach the cancelled caller.
    _onFinished = {};
    PopUpAnimator->Restart();
}

void LevelUpPopUp::OnShow() {
    PopUpAnimator->Speed = 1;
}

void LevelUpPopUp::OnHide() {
    // Freezes the animation rather than ending it: the callback waits too, and OnShow lets both go
    // on from the same point.
    PopUpAnimator->Speed = 0;
}

}  // namespace game
