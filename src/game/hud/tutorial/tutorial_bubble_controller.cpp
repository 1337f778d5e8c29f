/*
 * Changes the bubble's words in two stages. ShowBubble stores the new term and sets the animator
 * going, and UpdateBubbleText puts that term on the label when it is called by name.
 */
#include "game/hud/tutorial/tutorial_bubble_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/locale/localize.h"
#include "game/hud/tutorial/tutorial_step.h"

namespace game {

REGISTER_TYPE(TutorialBubbleController);

void TutorialBubbleController::Describe(Fields& f) {
    f("BubbleAnimator", _bubbleAnimator)("BubbleLocalize", _bubbleLocalize);
}

void TutorialBubbleController::DescribeMethods(Methods& m) {
    m("UpdateBubbleText", this, &TutorialBubbleController::UpdateBubbleText);
}

void TutorialBubbleController::ShowBubble(const TutorialStep& step) {
    // Stored before the trigger, so that the term is ready whenever the animation asks for it. The
    // label still shows the old words until then.
    _pendingTerm = step.BubbleTerm.Term();
    if (!_bubbleAnimator) return;
    _bubbleAnimator->SetBool("Shown", true);
    _bubbleAnimator->SetTrigger("Update");
}

void TutorialBubbleController::HideBubble() {
    if (_bubbleAnimator) _bubbleAnimator->SetBool("Shown", false);
}

void TutorialBubbleController::UpdateBubbleText() {
    if (_bubbleLocalize) _bubbleLocalize->SetTerm(_pendingTerm);
}

}  // namespace game
