/*
 * Runs an opening or closing as a count of parts still to end. A start sets the count to one for
 * itself, PlayParts adds the parts, and the starter then gives up its own; whoever brings the
 * count to 0 settles the state and tells the listeners. An opening may first wait some frames, and
 * SkipDelay ends that wait, whether the routine, a disabling or FinishAnimation calls it.
 */
#include "framework/view/animation/window_animation_controller.h"

#include "engine/core/fields.h"
#include "framework/view/animation/window_animation_segment.h"

namespace framework {

REGISTER_TYPE(WindowAnimationController);

void AWindowAnimationController::Describe(Fields& f) {
    f("OpenAnimationFramesDelay", OpenAnimationFramesDelay);
}

void AWindowAnimationController::Reset(WindowAnimationState state, Action onFinished) {
    _delay.Stop();
    _isDelayed = false;
    _state = state;
    _onFinished = std::move(onFinished);
    // Depends on the state set above: an animating state begins with the starter's own part, a
    // resting one with none.
    _partsLeft = IsAnimating() ? 1 : 0;
}

void AWindowAnimationController::JumpTo(WindowAnimationState state) {
    Reset(state, {});
    ShowLook(IsOpened());
}

void AWindowAnimationController::StartOpenAnimation(Action onFinished) {
    // Stops what is playing and closes the segments, which would otherwise refuse to open.
    SetToClosedState();
    Reset(WindowAnimationState::Opening, std::move(onFinished));
    _isDelayed = true;
    if (HasParts() && OpenAnimationFramesDelay > 0 && Object().IsActiveInHierarchy()) {
        _delay = StartRoutine(WaitThenOpen());
    } else {
        SkipDelay();
    }
}

Routine AWindowAnimationController::WaitThenOpen() {
    for (int frame = 0; frame < OpenAnimationFramesDelay; ++frame) co_await NextFrame();
    SkipDelay();
}

void AWindowAnimationController::SkipDelay() {
    // Clearing the flag lets only the first caller start the parts. With three parts the count
    // goes from 1 to 4, and EndPart leaves 3.
    if (!std::exchange(_isDelayed, false)) return;
    PlayParts(true);
    EndPart();
}

void AWindowAnimationController::StartCloseAnimation(Action onFinished) {
    // Segments close only from Opened, so a run that is under way is first cut short there.
    if (IsAnimating()) SetToOpenedState();
    Reset(WindowAnimationState::Closing, std::move(onFinished));
    PlayParts(false);
    EndPart();
}

void AWindowAnimationController::FinishAnimation() {
    if (!IsAnimating()) return;
    // Holds the run open until the last line. Called during the delay with two segments, the count
    // goes 1, 2, then 4 and 3 in SkipDelay, 1 after FinishParts, and 0 at the end.
    BeginPart();
    SkipDelay();
    FinishParts();
    EndPart();
}

void AWindowAnimationController::EndPart() {
    if (!IsAnimating() || --_partsLeft > 0) return;
    // The callback is taken out and the state settled before anyone is told, so a listener can
    // start the next animation without losing its callback.
    const Action onFinished = std::exchange(_onFinished, {});
    if (_state == WindowAnimationState::Opening) {
        _state = WindowAnimationState::Opened;
        onFinished();
        OnOpenAnimationFinishedSignal.Dispatch();
    } else {
        _state = WindowAnimationState::Closed;
        OnCloseAnimationFinishedSignal.Dispatch();
        onFinished();
    }
}

void WindowAnimationController::Describe(Fields& f) {
    AWindowAnimationController::Describe(f);
    f("AnimationSegments", AnimationSegments);
}

void WindowAnimationController::ShowLook(bool opened) {
    for (const Ref<IWindowAnimationSegment>& segment : AnimationSegments) {
        if (segment) opened ? segment->SetToOpenedState() : segment->SetToClosedState();
    }
}

void WindowAnimationController::PlayParts(bool opening) {
    for (const Ref<IWindowAnimationSegment>& segment : AnimationSegments) {
        if (!segment) continue;
        segment->OnOpenAnimationFinishedSignal.Add(this, &WindowAnimationController::OnSegmentFinished);
        segment->OnCloseAnimationFinishedSignal.Add(this, &WindowAnimationController::OnSegmentFinished);
        // Counted before the start, because a segment with nothing to play signals inside that
        // call.
        BeginPart();
        // One that refuses to start will never signal.
        if (!(opening ? segment->StartOpenAnimation() : segment->StartCloseAnimation())) EndPart();
    }
}

void WindowAnimationController::FinishParts() {
    for (const Ref<IWindowAnimationSegment>& segment : AnimationSegments) {
        // Needs no EndPart: a segment that is still playing signals, which ends its part, and an
        // idle one does nothing.
        if (segment) segment->FinishAnimation();
    }
}

}  // namespace framework
