/*
 * Slides two screens across the display by cropping what each one's camera draws and where it
 * lands. The closing and loading hooks pick up a controller from each screen, and the transition's
 * Animate then drives both with the same direction and progress, one leaving and one arriving. For
 * each side the order is prepare, animate, clean up, since the first step saves the settings that
 * the last puts back.
 */
#include "framework/view/screens/swipe_transition.h"

#include "engine/ui/events/raycast.h"
#include "framework/view/graphics/camera_cutout.h"
#include "framework/view/screens/screen_controller.h"
#include "framework/view/screens/screen_detail.h"

namespace framework {
namespace {

// Null when the screen has no controller or that object lacks the component; the transition then
// skips its animation.
Ref<ISwipeTransitionController> SwipeControllerOf(const ScreenDetail& screen) {
    const Ref<BaseScreenController>& controller = screen.ScreenController();
    return controller ? controller->GetComponent<ISwipeTransitionController>() : nullptr;
}

// A strip right across the unit square, at its low (left or bottom) or its high edge.
Rect Strip(bool horizontal, float share, bool atLowEdge) {
    // A share of 0.25 starts at 0 for the low edge and at 0.75 for the high one.
    const float start = atLowEdge ? 0 : 1 - share;
    return horizontal ? Rect{start, 0, share, 1} : Rect{0, start, 1, share};
}

}  // namespace

REGISTER_TYPE(SwipeTransitionController);
REGISTER_TYPE(SwipeTransition);

void SwipeTransitionController::Describe(Fields& f) {
    f.Required("CameraCutout", _cutout).Required("RootCanvas", _rootCanvas);
}

void SwipeTransitionController::PrepareAnimation() {
    // The canvas must be fitted to the whole view, and then stop following the camera.
    Canvas::ForceUpdateAll();
    // Must come before the first Animate, which overwrites the cutout's rectangles.
    _cutout->TakeSettingsSnapshot();
    // A second call without a clean-up between would save World as the usual mode.
    _usualMode = std::exchange(_rootCanvas->Mode, RenderMode::World);
    if (const auto raycaster = _rootCanvas->GetComponent<GraphicRaycaster>()) {
        // Remembered so that the clean-up does not enable a raycaster that was off before.
        _tookTouches = raycaster->IsEnabled();
        raycaster->SetEnabled(false);
    }
}

void SwipeTransitionController::Animate(float progress) {
    const bool horizontal = Direction == SwipeDirection::Left || Direction == SwipeDirection::Right;
    const bool movesToLowEdge = Direction == SwipeDirection::Left || Direction == SwipeDirection::Down;
    const bool leaving = Mode == SwipeMode::Leaving;
    // The clamp keeps the strip inside the unit square, as progress passes 1 on the last frame.
    const float share = Clamp01(leaving ? 1 - progress : progress);
    // What shows at one edge of the display is the opposite edge of the picture.
    const bool atLowEdge = movesToLowEdge == leaving;
    // Moving left at progress 0.25, the leaving screen fills x 0 to 0.75 with its picture from
    // 0.25 to 1, and the arriving one fills 0.75 to 1 with its picture from 0 to 0.25.
    _cutout->ViewportCutoutRect = Strip(horizontal, share, atLowEdge);
    _cutout->CameraCutoutRect = Strip(horizontal, share, !atLowEdge);
    _cutout->Apply();
}

void SwipeTransitionController::CleanUpAfterAnimation() {
    _cutout->RestoreSettingsSnapshot();
    _rootCanvas->Mode = _usualMode;
    if (const auto raycaster = _rootCanvas->GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(_tookTouches);
}

void SwipeTransition::Describe(Fields& f) {
    f("UseUnscaledDeltaTime", UseUnscaledDeltaTime)("Direction", Direction)("Ease", Ease)("Duration", Duration);
}

Routine SwipeTransition::OnOldScreenClosing(std::shared_ptr<ScreenDetail> screen) {
    _leaving = SwipeControllerOf(*screen);
    co_return;
}

Routine SwipeTransition::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> screen) {
    _arriving = SwipeControllerOf(*screen);
    co_return;
}

Routine SwipeTransition::Animate(bool) {
    // Both sides are needed, so without either one nothing is prepared and no frame is spent.
    if (!_leaving || !_arriving) co_return;
    _leaving->Mode = SwipeMode::Leaving;
    _arriving->Mode = SwipeMode::Arriving;
    const std::array sides{_leaving, _arriving};
    for (const auto& side : sides) {
        side->Direction = Direction;
        side->PrepareAnimation();
    }
    for (float progress = 0; progress <= 1;) {
        // With a Duration of 0.5, a frame of 0.1 seconds adds 0.2. Check demands a Duration above
        // 0 because of this division.
        progress += (UseUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta()) / Duration;
        for (const auto& side : sides) side->Animate(EvaluateEase(Ease, progress));
        co_await NextFrame();
    }
    for (const auto& side : sides) side->CleanUpAfterAnimation();
}

}  // namespace framework
