#pragma once

#include <vector>

#include "framework/prelude.h"

namespace framework {

class IWindowAnimationSegment;

enum class WindowAnimationState { Closed, Opening, Opened, Closing };

// Plays a window's opening and closing, which consist of any number of parts, and tells when the last has ended.
// Starting one, or jumping to a state, drops whatever was playing without a word.
class AWindowAnimationController : public Component {
public:
    void Describe(Fields& f) override;

    WindowAnimationState AnimationState() const { return _state; }
    bool IsOpened() const { return _state == WindowAnimationState::Opened; }
    bool IsAnimating() const { return !IsOpened() && _state != WindowAnimationState::Closed; }

    void SetToOpenedState() { JumpTo(WindowAnimationState::Opened); }
    void SetToClosedState() { JumpTo(WindowAnimationState::Closed); }
    // With nothing to play, these finish inside the call.
    void StartOpenAnimation(Action onFinished = {});
    void StartCloseAnimation(Action onFinished = {});
    // Jumps to the end of what is playing, with its signal and callback.
    void FinishAnimation();

    // The open signal comes after the callback, the close signal before it.
    Signal<> OnOpenAnimationFinishedSignal;
    Signal<> OnCloseAnimationFinishedSignal;
    // Lets the long frame in which a window is built go by, so that it does not swallow the opening.
    int OpenAnimationFramesDelay = 2;

protected:
    virtual bool HasParts() const = 0;
    // Stops all parts and sets the look at once.
    virtual void ShowLook(bool opened) = 0;
    // Calls BeginPart for each part that it starts; each must lead to one EndPart.
    virtual void PlayParts(bool opening) = 0;
    virtual void FinishParts() = 0;

    void BeginPart() { ++_partsLeft; }
    void EndPart();

    void OnDisable() override { SkipDelay(); }
    void OnDestroy() override { FinishAnimation(); }

private:
    void JumpTo(WindowAnimationState state);
    void Reset(WindowAnimationState state, Action onFinished);
    Routine WaitThenOpen();
    void SkipDelay();

    WindowAnimationState _state = WindowAnimationState::Opened;
    Action _onFinished;
    RoutineHandle _delay;
    // Includes one for whoever is starting or finishing the parts, so that the first to end cannot end it all.
    int _partsLeft = 0;
    bool _isDelayed = false;
};

// An animation made of segments, which all play at once.
class WindowAnimationController : public AWindowAnimationController {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<IWindowAnimationSegment>> AnimationSegments;

private:
    bool HasParts() const override { return !AnimationSegments.empty(); }
    void ShowLook(bool opened) override;
    void PlayParts(bool opening) override;
    void FinishParts() override;
    void OnSegmentFinished() { EndPart(); }
};

}  // namespace framework
