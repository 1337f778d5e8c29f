#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class HelpHandController;
class TutorialBubbleController;
class TutorialDragHelper;
class TutorialStepList;
struct TutorialStep;

// Plays a list of tutorial steps, and deactivates its object after the last. Nothing is saved: it starts at the first
// step that the state of the game does not show to be done, and passes over those whose targets are not there.
class ATutorialController : public Component {
public:
    // The number of steps started so far.
    Signal<int> SignalTutorialStepStarted;

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    // May be asked of a template.
    bool IsFullyCompleted() const;
    // Null once the tutorial has ended.
    const TutorialStep* CurrentStep() const;

    // Counts the steps that were started, from 1; those passed over do not count.
    int CurrentStepIndex() const { return _stepsStarted; }
    // -1 once the tutorial has ended.
    int CurrentStepAnimatorID() const;
    bool IsCurrentStepFinished() const { return !_runningStep; }
    void FinishStep();

    // Places and sizes an overlay over a target, which may be on another canvas.
    static void MatchPosition(Transform& overlay, const Transform& target);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    virtual void OnContinueClicked() { FinishStep(); }
    void DeactivateTutorial();

    // Finishes the step that is running now. It is empty if none is, and does nothing once that step has ended.
    Action StepFinisher();
    // Its owner lasts as long as the running step.
    Ref<Tracked> RunningStep() const { return _runningStep.get(); }
    // What the running step wants tapped or dragged, and where to; empty if it wants no such thing.
    const Ref<SceneObject>& Subject() const { return _subject; }
    const Ref<SceneObject>& DropTarget() const { return _dropTarget; }

private:
    struct StepLifetime : Tracked {};

    void StartFirstOpenStep(std::size_t from, bool resuming);
    void StartCurrentStep();
    void OnStepEnter(const TutorialStep& step);
    void OnStepExit(const TutorialStep& step);
    void ProceedToNextStep() { StartFirstOpenStep(_position + 1, false); }

    void InitializeStepClickButton(const TutorialStep& step);
    void InitializeStepDrag(const TutorialStep& step);
    void OfferDrag(TutorialDragHelper& helper, const Ref<SceneObject>& from, const Ref<SceneObject>& to);
    void OnButtonHelperClicked();
    void PlaceHelpers();
    void HideHelpers();

    void ShowBubble();
    Routine PromptAfterSpeech(Ref<Tracked> step);
    void ActivateTapToContinue();
    void HideTapToContinue(bool immediately);

    Ref<TutorialDragHelper> _dragHelper;
    Ref<TutorialDragHelper> _reverseDragHelper;
    Ref<Button> _buttonHelper;
    std::shared_ptr<TutorialStepList> _stepList;
    Ref<Animator> _tutorAnimator;
    Ref<TutorialBubbleController> _bubbleController;
    // Its graphic is also what blocks touches.
    Ref<Button> _tapToContinueButton;
    Ref<SceneObject> _tapToContinueText;
    Ref<CanvasGroup> _tapToContinueCanvasGroup;
    float _tapToContinueFadeDuration = 0.1f;
    Ref<HelpHandController> _tapToContinueHand;
    float _tapToContinueHandDelay = 0.5f;
    Ref<Transform> _tapToContinueHandTarget;

    std::size_t _position = 0;
    int _stepsStarted = 0;
    // Null between steps.
    std::unique_ptr<StepLifetime> _runningStep;
    Ref<SceneObject> _subject;
    Ref<SceneObject> _dropTarget;
};

}  // namespace game
