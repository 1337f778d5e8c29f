/*
 * Plays a list of steps one after another and deactivates its own object when none is left.
 * StartFirstOpenStep chooses a step, StartCurrentStep gives it a new lifetime object, and
 * OnStepEnter sets up what its type needs. Completion goes through FinishStep, which ends that
 * lifetime, clears the step's helpers away and moves on after a pause. Finishers and the prompt
 * routine are tied to the lifetime, so a late one cannot touch the next step. Meanwhile the
 * helpers, which lie over the step's targets, are moved along with them every frame.
 */
#include "game/hud/tutorial/tutorial_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/hints/hand_controller.h"
#include "game/hud/tutorial/tutorial_bubble_controller.h"
#include "game/hud/tutorial/tutorial_drag_helper.h"
#include "game/hud/tutorial/tutorial_step.h"
#include "game/model/root/tutor_anim_signals.h"

namespace game {
namespace {

constexpr float SecondsBetweenSteps = 0.2f;
constexpr float DefaultPromptDelay = 0.15f;

void SetAllActive(const std::vector<TutorialStep::Reference>& references, bool active) {
    for (const TutorialStep::Reference& reference : references) {
        // A reference may lead to no object at the moment, and is then skipped.
        if (const Ref<SceneObject> object = reference->GetValue()) object->SetActive(active);
    }
}

// The transform must lie under a canvas. Nested canvases lead to the same root, which gives one
// space to measure in.
const Transform& RootCanvasOf(const Transform& transform) {
    return transform.GetComponentInParent<Canvas>()->RootCanvas()->GetTransform();
}

}  // namespace

void ATutorialController::Describe(Fields& f) {
    f.Required("DragHelper", _dragHelper)("ReverseDragHelper", _reverseDragHelper);
    f.Required("ButtonHelper", _buttonHelper).Required("TutorialStepList", _stepList);
    f("TutorAnimator", _tutorAnimator).Required("BubbleController", _bubbleController);
    f("TapToContinueButton", _tapToContinueButton)("TapToContinueText", _tapToContinueText);
    f("TapToContinueCanvasGroup", _tapToContinueCanvasGroup)("TapToContinueFadeDuration", _tapToContinueFadeDuration);
    f.Required("TapToContinueHand", _tapToContinueHand)("TapToContinueHandDelay", _tapToContinueHandDelay);
    f.Required("TapToContinueHandTarget", _tapToContinueHandTarget);
}

void ATutorialController::DescribeMethods(Methods& m) {
    m("ShowBubble", this, &ATutorialController::ShowBubble);
    m("FinishStep", this, &ATutorialController::FinishStep);
}

bool ATutorialController::IsFullyCompleted() const {
    // Needs a list with at least one step. Only the last one is asked, so open steps before it do
    // not matter.
    return _stepList->Steps.back().CheckAlreadyCompleted();
}

const TutorialStep* ATutorialController::CurrentStep() const {
    // During the pause after a step this still returns the finished step, because the position
    // moves on only afterwards.
    return IsActiveAndEnabled() && _position < _stepList->Steps.size() ? &_stepList->Steps[_position] : nullptr;
}

int ATutorialController::CurrentStepAnimatorID() const {
    return CurrentStep() ? CurrentStep()->AnimatorID : -1;
}

void ATutorialController::OnEnable() {
    HideHelpers();
    HideTapToContinue(true);
    _buttonHelper->OnClick.Add(this, &ATutorialController::OnButtonHelperClicked);
    if (_tapToContinueButton) _tapToContinueButton->OnClick.Add(this, &ATutorialController::OnContinueClicked);
    TutorAnimSignals::SignalRequestTapToContinue.Add(this, &ATutorialController::ActivateTapToContinue);
    // Comes last because it may deactivate the tutorial at once, and OnDisable must then find the
    // subscription it is to remove.
    StartFirstOpenStep(0, true);
}

void ATutorialController::OnDisable() {
    TutorAnimSignals::SignalRequestTapToContinue.RemoveAll(this);
    // Disarms the finishers and the prompt of a step that is cut off. Its exit lists and actions
    // are not run, so what it hid on entering stays hidden.
    _runningStep.reset();
}

// Cells move when the board grows, and everything does when the screen changes its shape.
void ATutorialController::LateUpdate() {
    PlaceHelpers();
}

void ATutorialController::DeactivateTutorial() {
    Object().SetActive(false);
}

void ATutorialController::StartFirstOpenStep(std::size_t from, bool resuming) {
    for (_position = from; _position < _stepList->Steps.size(); ++_position) {
        const TutorialStep& step = _stepList->Steps[_position];
        // On resuming, completed steps are passed over: with steps 0 and 1 done, play begins at 2.
        // Later on, a completed step is still played unless it has AlwaysCheckIfCompleted set.
        const bool isDone = (resuming || step.AlwaysCheckIfCompleted) && step.CheckAlreadyCompleted();
        // A step that cannot be played now is skipped and not waited for.
        if (!isDone && step.CanBePlayed()) return StartCurrentStep();
    }
    DeactivateTutorial();
}

void ATutorialController::StartCurrentStep() {
    const TutorialStep& step = _stepList->Steps[_position];
    // Must exist before the signal, the animator and OnStepEnter get their turn, since a finisher
    // taken without a running step is empty.
    _runningStep = std::make_unique<StepLifetime>();
    // Counts the steps started since this object was made, from 1. Skipped steps are left out, so
    // it is not the index in the list.
    SignalTutorialStepStarted.Dispatch(++_stepsStarted);
    if (_tutorAnimator) {
        // The number is set before the trigger, so that the transition is chosen by the new step.
        _tutorAnimator->SetInteger("StepID", CurrentStepAnimatorID());
        _tutorAnimator->SetTrigger("AllowTransition");
    }
    OnStepEnter(step);
}

Action ATutorialController::StepFinisher() {
    if (IsCurrentStepFinished()) return {};
    // Bound to the lifetime object, so the action lapses with the step it was made for.
    return {_runningStep.get(), [this] { FinishStep(); }};
}

void ATutorialController::FinishStep() {
    // Several sources may report the same completion, and only the first counts.
    if (IsCurrentStepFinished()) return;
    // Reset before the exit work, so that nothing set off by it can finish this step a second
    // time.
    _runningStep.reset();
    _bubbleController->HideBubble();
    OnStepExit(_stepList->Steps[_position]);
    CallAfter(SecondsBetweenSteps, {this, &ATutorialController::ProceedToNextStep});
}

void ATutorialController::OnStepEnter(const TutorialStep& step) {
    // Hides first, so an object in both lists ends up shown.
    SetAllActive(step.HideOnEnter, false);
    SetAllActive(step.ShowOnEnter, true);
    if (_tapToContinueButton && _tapToContinueButton->TargetGraphic()) {
        // With the graphic as a raycast target, touches stop at the full button and do not reach
        // what lies beneath.
        _tapToContinueButton->TargetGraphic()->SetRaycastTarget(step.BlockRaycasts);
    }
    switch (step.StepType) {
        case TutorialStepType::TapToContinue: StartRoutine(PromptAfterSpeech(RunningStep())); return;
        case TutorialStepType::ClickButton: return InitializeStepClickButton(step);
        case TutorialStepType::Drag: return InitializeStepDrag(step);
        case TutorialStepType::WaitForSignal:
            // Without a signal the step waits for FinishStep to be called by other means, as steps
            // of type None do.
            if (step.SignalToWaitFor) step.SignalToWaitFor->RegisterCallback(StepFinisher());
            return;
        case TutorialStepType::None: return;
    }
}

void ATutorialController::OnStepExit(const TutorialStep& step) {
    SetAllActive(step.HideOnExit, false);
    SetAllActive(step.ShowOnExit, true);
    // The actions run while the step's targets are still set, because HideHelpers clears them only
    // at the end.
    for (const auto& action : step.ExecuteOnExit) action->Execute();
    HideTapToContinue(false);
    HideHelpers();
}

void ATutorialController::InitializeStepClickButton(const TutorialStep& step) {
    _subject = step.ClickTarget->GetValue();
    _buttonHelper->Object().SetActive(true);
    PlaceHelpers();
}

void ATutorialController::OnButtonHelperClicked() {
    if (_subject) {
        PointerEventData click;
        click.Position = _subject->GetTransform().Position();
        click.Hovered = {_subject};
        // The helper lies over the real button and takes its click, so the click is passed on
        // here. The handler may finish the step and clear _subject, hence the separate reference
        // for the call.
        EventSystem::Execute(Ref(_subject), &IPointerClickHandler::OnPointerClick, click);
    }
    // Does nothing if the handler has already finished the step, since the next one starts only
    // after the pause. A subject that has disappeared does not hold the step up either.
    FinishStep();
}

void ATutorialController::InitializeStepDrag(const TutorialStep& step) {
    _subject = step.DragFrom->GetValue();
    _dropTarget = step.DragTo->GetValue();
    OfferDrag(*_dragHelper, _subject, _dropTarget);
    // Swaps the two ends, so that a drag back counts as well. Whichever helper succeeds first
    // finishes the step.
    if (step.DragEitherWay && _reverseDragHelper) OfferDrag(*_reverseDragHelper, _dropTarget, _subject);
    PlaceHelpers();
}

void ATutorialController::OfferDrag(TutorialDragHelper& helper, const Ref<SceneObject>& from,
                                    const Ref<SceneObject>& to) {
    helper.Object().SetActive(true);
    helper.AssignDragSubject(from, to);
    helper.OnDragSuccess.AddOnce(StepFinisher());
}

void ATutorialController::PlaceHelpers() {
    // Without a visible subject the helpers stay where they were last.
    if (!_subject || !_subject->IsActiveInHierarchy()) return;
    // A drop target is set only in drag steps, so it tells which helper is in use.
    MatchPosition(_dropTarget ? _dragHelper->GetTransform() : _buttonHelper->GetTransform(), _subject->GetTransform());
    if (_dropTarget && _reverseDragHelper)
        MatchPosition(_reverseDragHelper->GetTransform(), _dropTarget->GetTransform());
}

void ATutorialController::HideHelpers() {
    // Clearing these also stops PlaceHelpers from moving anything until the next step sets them.
    _subject = nullptr;
    _dropTarget = nullptr;
    _buttonHelper->Object().SetActive(false);
    _dragHelper->Object().SetActive(false);
    if (_reverseDragHelper) _reverseDragHelper->Object().SetActive(false);
}

void ATutorialController::MatchPosition(Transform& overlay, const Transform& target) {
    const Transform& targetRoot = RootCanvasOf(target);
    const Transform& overlayRoot = RootCanvasOf(overlay);
    // Place and size go through the local space of both root canvases, which may differ in scale.
    // A target 40 wide with a scale of 2, under a root scaled by 0.5, is 40 wide in the world and
    // 80 in its root. Under an overlay root of scale 1 the unscaled overlay becomes 80 wide.
    const Vec3 place = targetRoot.InverseTransformPoint(target.Position());
    const Vec3 size = targetRoot.InverseTransformVector(target.TransformVector({target.Size(), 0}));

    // The position is that of the pivot, so the pivots must agree before it is set.
    overlay.SetPivot(target.Pivot());
    overlay.SetPosition(overlayRoot.TransformPoint(place));
    overlay.SetSize(overlay.InverseTransformVector(overlayRoot.TransformVector(size)));
}

void ATutorialController::ShowBubble() {
    // An animation may call this late, when its step is over, and the bubble must then stay
    // hidden.
    if (IsCurrentStepFinished()) return;
    const TutorialStep& step = _stepList->Steps[_position];
    if (step.ShowBubble && !step.BubbleTerm.Term().IsEmpty()) _bubbleController->ShowBubble(step);
}

Routine ATutorialController::PromptAfterSpeech(Ref<Tracked> step) {
    const float speech = _tutorAnimator ? _tutorAnimator->NextStateLength() : DefaultPromptDelay;
    // A length that is infinite or not a number would never count down to zero, so the default
    // stands in.
    float secondsLeft = std::isfinite(speech) ? speech : DefaultPromptDelay;
    do {
        co_await NextFrame();
        // A tutor who is frozen gets no further with her speech.
        if (!_tutorAnimator || _tutorAnimator->IsEnabled()) secondsLeft -= Time::Delta();
    } while (step && secondsLeft > 0);
    if (step) ActivateTapToContinue();
}

void ATutorialController::ActivateTapToContinue() {
    // A tap is accepted from now on, and does not wait for the fade or the hand.
    if (_tapToContinueButton) _tapToContinueButton->SetInteractable(true);
    if (!_tapToContinueCanvasGroup) {
        if (_tapToContinueText) _tapToContinueText->SetActive(true);
        return;
    }
    const auto point = [this] {
        _tapToContinueHand->SetTapsKeepTextsClear(true);
        _tapToContinueHand->ShowTapGuide(_tapToContinueHandTarget->Position(), Tween::Endless);
    };
    // The fade-out of the previous step may still be running and would pull the alpha back down.
    KillTweens(*_tapToContinueCanvasGroup);
    TweenSequence(*_tapToContinueCanvasGroup)
        .Append(TweenFade(*_tapToContinueCanvasGroup, 1, _tapToContinueFadeDuration))
        .AppendInterval(_tapToContinueHandDelay)
        .AppendCallback({this, point});
}

void ATutorialController::HideTapToContinue(bool immediately) {
    if (_tapToContinueButton) _tapToContinueButton->SetInteractable(false);
    if (!_tapToContinueCanvasGroup) {
        if (_tapToContinueText) _tapToContinueText->SetActive(false);
        return;
    }
    KillTweens(*_tapToContinueCanvasGroup);
    // Killing the tweens stops a hand that is yet to come, and this one that is already pointing.
    _tapToContinueHand->CancelRunningSequence();
    if (immediately) {
        _tapToContinueCanvasGroup->Alpha = 0;
    } else {
        TweenFade(*_tapToContinueCanvasGroup, 0, _tapToContinueFadeDuration);
    }
}

}  // namespace game
