/*
 * Passes the balloon's tap and the end of its flight on as signals, and dresses its animation to
 * suit the current skin.
 */
#include "game/world/bonuses/balloon_object_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/controls/button.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(BalloonObjectController);

void BalloonObjectController::Describe(Fields& f) {
    f.Required("Button", Button).Required("Animator", Animator);
}

// Makes the method callable by name, which is how the animation reports that the flight is over.
void BalloonObjectController::DescribeMethods(Methods& m) {
    m("OnExitScreen", this, &BalloonObjectController::OnExitScreen);
}

// The skin is read at every activation, so a change of skin shows from the next flight on.
void BalloonObjectController::OnEnable() {
    const auto skin = GameMode::Current()->GameModeSkin();
    Animator->SetBool("Flip", skin->FlipBalloonAnim);
    Animator->SetBool("Wings", skin->BalloonHasWings);
    Button->OnClick.Add(this, &BalloonObjectController::OnClick);
}

void BalloonObjectController::OnDisable() {
    Button->OnClick.RemoveAll(this);
}

}  // namespace game
