/*
 * Lists the fields of tutorial steps, checks their setup and answers whether a step is already
 * done and whether its targets exist. Both answers are worked out afresh at each call. CanBePlayed
 * goes through the references that Check requires, so it relies on a step that satisfies Check.
 */
#include "game/hud/tutorial/tutorial_step.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(TutorialStepList);

void TutorialStep::Describe(Fields& f) {
    f("StepName", StepName)("AnimatorID", AnimatorID)("ShowBubble", ShowBubble)("BubbleTerm", BubbleTerm);
    f("BlockRaycasts", BlockRaycasts)("HideOnEnter", HideOnEnter)("ShowOnEnter", ShowOnEnter);
    f("HideOnExit", HideOnExit)("ShowOnExit", ShowOnExit)("ExecuteOnExit", ExecuteOnExit);
    f("StepType", StepType)("DragFrom", DragFrom)("DragTo", DragTo)("DragEitherWay", DragEitherWay);
    f("ClickTarget", ClickTarget)("SignalToWaitFor", SignalToWaitFor);
    f("AlwaysCheckIfCompleted", AlwaysCheckIfCompleted)("AlreadyCompletedIfAnyTrue", AlreadyCompletedIfAnyTrue);
}

void TutorialStep::Check() const {
    Require(!IsButtonClickStep() || ClickTarget, "A click step needs a ClickTarget");
    Require(!IsDragStep() || (DragFrom && DragTo), "A drag step needs DragFrom and DragTo");
}

bool TutorialStep::CheckAlreadyCompleted() const {
    // An empty list gives false, so a step without conditions never counts as done.
    return std::ranges::any_of(AlreadyCompletedIfAnyTrue, &TutorialCondition::Evaluate);
}

bool TutorialStep::CanBePlayed() const {
    // Check makes sure that the reference is set; this asks whether it finds an object right now.
    if (IsButtonClickStep()) return static_cast<bool>(ClickTarget->GetValue());
    // A drag needs both ends present, even if it may go either way. The remaining kinds need no
    // target.
    return !IsDragStep() || (DragFrom->GetValue() && DragTo->GetValue());
}

void TutorialStepList::Describe(Fields& f) {
    f("Steps", Steps);
}

void TutorialStepList::Check() const {
    // Tested before back() below, which is undefined on an empty vector.
    Require(!Steps.empty(), "A tutorial needs a step");
    Require(!Steps.back().AlreadyCompletedIfAnyTrue.empty(),
            "The last step needs a condition that stays true, or the tutorial comes back at every start");
}

}  // namespace game
