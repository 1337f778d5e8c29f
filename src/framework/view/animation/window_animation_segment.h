#pragma once

#include <string>

#include "framework/view/animation/window_animation_controller.h"

namespace engine {
class Animator;
}

namespace framework {

// One part of a window's opening and closing.
class IWindowAnimationSegment {
public:
    virtual ~IWindowAnimationSegment() = default;

    virtual WindowAnimationState AnimationState() const = 0;
    virtual bool IsAnimating() const = 0;

    virtual void SetToOpenedState() = 0;
    virtual void SetToClosedState() = 0;
    // An opening starts only from Closed, and a closing only from Opened.
    virtual bool StartOpenAnimation() = 0;
    virtual bool StartCloseAnimation() = 0;
    // Jumps to the end of what is playing, and signals.
    virtual void FinishAnimation() = 0;

    Signal<> OnOpenAnimationFinishedSignal;
    Signal<> OnCloseAnimationFinishedSignal;
};

// Keeps a segment's state, and leaves only the look and the playing to its subclass.
class AWindowAnimationSegment : public Component, public IWindowAnimationSegment {
public:
    void DescribeMethods(Methods& m) override;

    WindowAnimationState AnimationState() const override { return _state; }
    bool IsAnimating() const override;

    void SetToOpenedState() override;
    void SetToClosedState() override;
    bool StartOpenAnimation() override;
    bool StartCloseAnimation() override;
    void FinishAnimation() override;

    // For the animation to call when it has ended; ignored unless that animation is playing.
    void OnOpenAnimationFinished();
    void OnCloseAnimationFinished();

protected:
    // Stops what is playing and sets the look at once.
    virtual void ShowLook(bool opened) = 0;
    // Answers false if there is nothing to play.
    virtual bool Play(bool opening) = 0;

private:
    WindowAnimationState _state = WindowAnimationState::Opened;
};

// A segment played by an animator, which has the two bool parameters and the states OpenIdle and ClosedIdle. Its
// opening and closing clips end with the events OnOpenAnimationFinished and OnCloseAnimationFinished.
class WindowAnimationBridge : public AWindowAnimationSegment {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    Ref<engine::Animator> Animator;
    bool SkipAnimation = false;
    std::string AnimatorOpenParam = "isOpen";
    std::string AnimatorSkipParameter = "skipAnim";

private:
    void ShowLook(bool opened) override;
    bool Play(bool opening) override;
    // A deactivated animator would never get to its event.
    void OnDisable() override { FinishAnimation(); }
};

}  // namespace framework
