#pragma once

#include "game/hud/tutorial/tutorial_controller.h"

namespace game {

// A tutorial on the board. It borrows the hand of the idle hints to point at its targets, holds back timed boxes
// and balloons, and steps aside while a window is open.
class AMechanicTutorialController : public ATutorialController {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    // For the tutor's animations: each ends the running step when that next happens.
    void WaitForCarToReachFinish();
    void WaitForBuyCar();
    void WaitForMerge();
    void WaitForBoxToOpen();
    // A unit goes onto the track or comes off it.
    void WaitForTrackChange();
    // The last open window starts to close.
    void WaitForAllWindowsClosed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnContinueClicked() override;

private:
    void StepAside(bool aside);
    void UpdateGuide(bool wanted);

    bool _suppressHelpHandManager = true;
    // All that is seen and touched, and the animator that waits with it.
    Ref<CanvasGroup> _stage;
    Ref<Animator> _stageAnimator;

    bool _isGuiding = false;
};

// The first tutorial, which the player may skip.
class IntroTutorial : public AMechanicTutorialController {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    // Reveals the control that brings new units, in case a step has hidden it, and ends the tutorial.
    void SkipIntroTutorial();

private:
    Ref<SceneObject> _instantButton;
};

}  // namespace game
