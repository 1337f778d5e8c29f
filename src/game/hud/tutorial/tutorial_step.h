#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hud/tutorial/tutorial_actions.h"
#include "game/hud/tutorial/tutorial_conditions.h"
#include "game/hud/tutorial/tutorial_references.h"
#include "game/model/modes/game_mode_term_selector.h"

namespace game {

// What ends a step. One of the kind None is ended by a wait that the tutor's animation starts.
BOOST_DEFINE_ENUM_CLASS(TutorialStepType, TapToContinue, ClickButton, Drag, WaitForSignal, None)

// One thing that the tutor says, and what the player is to do about it.
struct TutorialStep {
    using Reference = std::shared_ptr<TutorialReference>;

    std::string StepName;
    // For the "StepID" parameter of the tutor's animator.
    int AnimatorID = 0;
    bool ShowBubble = true;
    GameModeTermSelector BubbleTerm;
    // Only the step's own target can be touched.
    bool BlockRaycasts = true;
    std::vector<Reference> HideOnEnter;
    std::vector<Reference> ShowOnEnter;
    std::vector<Reference> HideOnExit;
    std::vector<Reference> ShowOnExit;
    std::vector<std::shared_ptr<AScriptableAction>> ExecuteOnExit;

    TutorialStepType StepType = TutorialStepType::TapToContinue;
    Reference DragFrom;
    Reference DragTo;
    // The opposite drag is just as good, as it is for a merge.
    bool DragEitherWay = false;
    Reference ClickTarget;
    std::shared_ptr<ATutorialSignalListener> SignalToWaitFor;

    // Off, the conditions only count when the tutorial starts, and not when the step is reached from the one before.
    bool AlwaysCheckIfCompleted = true;
    std::vector<TutorialCondition> AlreadyCompletedIfAnyTrue;

    void Describe(Fields& f);
    void Check() const;

    bool IsTapToContinueStep() const { return StepType == TutorialStepType::TapToContinue; }
    bool IsButtonClickStep() const { return StepType == TutorialStepType::ClickButton; }
    bool IsDragStep() const { return StepType == TutorialStepType::Drag; }
    bool IsWaitForSignal() const { return StepType == TutorialStepType::WaitForSignal; }

    bool CheckAlreadyCompleted() const;
    // False if something that the player would have to tap or drag is not there.
    bool CanBePlayed() const;
};

// The steps of a tutorial, in order. The last one's conditions say whether the whole of it is done.
class TutorialStepList : public Described {
public:
    std::vector<TutorialStep> Steps;

    void Describe(Fields& f) override;
    void Check() const override;
};

}  // namespace game
