#pragma once

#include "engine/anim/ease.h"
#include "engine/ui/canvas.h"
#include "framework/view/screens/screen_transition.h"

namespace framework {

class CameraCutout;

// The way in which both pictures move.
BOOST_DEFINE_ENUM_CLASS(SwipeDirection, Left, Right, Down, Up)
enum class SwipeMode { Arriving, Leaving };

// What a screen does during a swipe. It is looked for on the screen controller's object.
class ISwipeTransitionController {
public:
    virtual ~ISwipeTransitionController() = default;

    virtual void PrepareAnimation() = 0;
    virtual void Animate(float progress) = 0;
    virtual void CleanUpAfterAnimation() = 0;

    SwipeDirection Direction = SwipeDirection::Left;
    SwipeMode Mode = SwipeMode::Arriving;
};

// Slides a screen by giving its camera a moving part of the display. The screen takes no touches meanwhile.
class SwipeTransitionController : public Component, public ISwipeTransitionController {
public:
    void Describe(Fields& f) override;

    void PrepareAnimation() override;
    void Animate(float progress) override;
    void CleanUpAfterAnimation() override;

private:
    Ref<CameraCutout> _cutout;
    Ref<Canvas> _rootCanvas;
    RenderMode _usualMode = RenderMode::Camera;
    bool _tookTouches = true;
};

// The old screen slides out as the new one slides in.
class SwipeTransition : public AScreenTransition {
public:
    void Describe(Fields& f) override;
    void Check() const override { Require(Duration > 0, "Duration must be above 0"); }
    std::unique_ptr<AScreenTransition> Clone() const override { return std::make_unique<SwipeTransition>(*this); }

    Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> screen) override;
    Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> screen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return false; }
    Routine Animate(bool deactivateOnComplete) override;

    bool UseUnscaledDeltaTime = false;
    SwipeDirection Direction = SwipeDirection::Left;
    engine::Ease Ease = engine::Ease::InOutQuad;
    float Duration = 0.5f;

private:
    Ref<ISwipeTransitionController> _leaving;
    Ref<ISwipeTransitionController> _arriving;
};

}  // namespace framework
