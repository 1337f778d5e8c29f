/*
 * Takes a segment through Closed, Opening, Opened and Closing, and signals when a run ends. A
 * start sets the passing state and calls Play; the end then comes from the animation's own event
 * or from FinishAnimation, and both pass through the same two methods, so a run signals once. The
 * bridge at the bottom supplies the look and the playing by means of an animator.
 */
#include "framework/view/animation/window_animation_segment.h"

#include "engine/anim/animator.h"
#include "engine/core/methods.h"

namespace framework {
namespace {

constexpr std::string_view OpenIdle = "OpenIdle";
constexpr std::string_view ClosedIdle = "ClosedIdle";

}  // namespace

REGISTER_TYPE(WindowAnimationBridge);

void AWindowAnimationSegment::DescribeMethods(Methods& m) {
    // Makes the two ends callable by name, so these strings must match the events in the clips.
    m("OnOpenAnimationFinished", this, &AWindowAnimationSegment::OnOpenAnimationFinished);
    m("OnCloseAnimationFinished", this, &AWindowAnimationSegment::OnCloseAnimationFinished);
}

bool AWindowAnimationSegment::IsAnimating() const {
    return _state == WindowAnimationState::Opening || _state == WindowAnimationState::Closing;
}

void AWindowAnimationSegment::SetToOpenedState() {
    // Set before the look, so that an end reported while the look changes is ignored.
    _state = WindowAnimationState::Opened;
    ShowLook(true);
}

void AWindowAnimationSegment::SetToClosedState() {
    _state = WindowAnimationState::Closed;
    ShowLook(false);
}

// False means that no signal will come. If there is nothing to play, the answer is still true, as
// the signal has then been sent inside this call.
bool AWindowAnimationSegment::StartOpenAnimation() {
    if (_state != WindowAnimationState::Closed) return false;
    _state = WindowAnimationState::Opening;
    if (!Play(true)) FinishAnimation();
    return true;
}

bool AWindowAnimationSegment::StartCloseAnimation() {
    if (_state != WindowAnimationState::Opened) return false;
    _state = WindowAnimationState::Closing;
    if (!Play(false)) FinishAnimation();
    return true;
}

void AWindowAnimationSegment::FinishAnimation() {
    if (!IsAnimating()) return;
    const bool opening = _state == WindowAnimationState::Opening;
    // The final look is set before the signal, so listeners find the segment as it will stay.
    ShowLook(opening);
    opening ? OnOpenAnimationFinished() : OnCloseAnimationFinished();
}

void AWindowAnimationSegment::OnOpenAnimationFinished() {
    // Drops late and repeated events: after a jump to Closed, the event of the interrupted opening
    // changes nothing.
    if (_state != WindowAnimationState::Opening) return;
    _state = WindowAnimationState::Opened;
    OnOpenAnimationFinishedSignal.Dispatch();
}

void AWindowAnimationSegment::OnCloseAnimationFinished() {
    if (_state != WindowAnimationState::Closing) return;
    _state = WindowAnimationState::Closed;
    OnCloseAnimationFinishedSignal.Dispatch();
}

void WindowAnimationBridge::Describe(Fields& f) {
    f("Animator", Animator)("SkipAnimation", SkipAnimation);
    f("AnimatorOpenParam", AnimatorOpenParam)("AnimatorSkipParameter", AnimatorSkipParameter);
}

void WindowAnimationBridge::Check() const {
    // Having no animator is allowed; Play then answers false and the segment finishes at once.
    if (!Animator) return;
    Require(Animator->HasState(OpenIdle) && Animator->HasState(ClosedIdle),
            "The animator needs the states OpenIdle and ClosedIdle");
}

void WindowAnimationBridge::ShowLook(bool opened) {
    if (!Animator) return;
    // The parameter must agree with the idle state, or the animator could leave that state again.
    Animator->SetBool(AnimatorOpenParam, opened);
    Animator->Play(opened ? OpenIdle : ClosedIdle);
}

bool WindowAnimationBridge::Play(bool opening) {
    // Each of these cases would leave the segment waiting for an event that does not come, so
    // false makes the caller finish at once.
    if (!Animator || !Animator->HasParameter(AnimatorOpenParam) || !Animator->IsActiveAndEnabled()) return false;
    // The animator may have started afresh since the look was set, having been deactivated.
    ShowLook(!opening);
    Animator->SetBool(AnimatorSkipParameter, SkipAnimation);
    // ShowLook has just set this to the opposite value. An opening thus starts in ClosedIdle with
    // false, and the change to true sets it going.
    Animator->SetBool(AnimatorOpenParam, opening);
    return true;
}

}  // namespace framework
