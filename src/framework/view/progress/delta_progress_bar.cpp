/*
 * Shows a change of value as two overlaid fills. A new target arrives in ProgressChanged, which
 * lays out both images, starts or ends the animation and then tells the listeners. The animation
 * calls back into SetDisplayedProgress, which moves one image until the gap is closed.
 */
#include "framework/view/progress/delta_progress_bar.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

// In units of progress, not a share of Range: on a bar from 0 to 100 it is a ten-thousandth of the
// whole.
constexpr float SmallestAnimatedGap = 0.01f;

}  // namespace

REGISTER_TYPE(DeltaProgressBarView);
REGISTER_TYPE(DeltaProgressBarController);

void DeltaProgressBarView::Describe(Fields& f) {
    f.Required("MainFillImage", MainFillImage).Required("DeltaFillImage", DeltaFillImage);
}

void DeltaProgressBarView::Setup(float target, float current) {
    // Falling from 0.8 to 0.5 sets main to 0.5 and delta to 0.8, and delta then shrinks. Rising
    // from 0.5 to 0.8 sets the same amounts, but main grows.
    _mode = target < current ? BarMode::Decreasing : BarMode::Increasing;
    SetMainFill(std::min(target, current));
    SetDeltaFill(std::max(target, current));
}

void DeltaProgressBarView::SetDeltaProgress(float current) {
    (_mode == BarMode::Increasing ? MainFillImage : DeltaFillImage)->SetFillAmount(current);
}

void DeltaProgressBarView::SetMainFill(float amount) {
    MainFillImage->SetFillAmount(amount);
}

void DeltaProgressBarView::SetDeltaFill(float amount) {
    DeltaFillImage->SetFillAmount(amount);
}

void DeltaProgressBarView::SetMainFillColor(const Color& color) {
    if (MainFillImage) MainFillImage->SetColor(color);
}

void DeltaProgressBarView::SetDeltaFillColor(const Color& color) {
    if (DeltaFillImage) DeltaFillImage->SetColor(color);
}

void DeltaProgressBarController::Describe(Fields& f) {
    AProgressBarController::Describe(f);
    f.Required("ProgressBarView", ProgressBarView)("Animate", _animate);
    Animation.Describe(f);
}

void DeltaProgressBarController::SetDisplayedProgress(float progress) {
    if (progress == _displayed) return;
    _displayed = Constrained(progress);
    ProgressBarView->SetDeltaProgress(_displayed);
    OnChangeEvent.Dispatch(*this);
}

void DeltaProgressBarController::JumpToProgress(float progress) {
    StoreProgress(progress);
    SetDisplayedProgress(progress);
    // SetDisplayedProgress moves one image at most, and none if the value is unchanged, so Setup
    // brings both to the same amount.
    ProgressBarView->Setup(Progress(), _displayed);
    EndAnimation();
}

void DeltaProgressBarController::SetProgressFromTo(float from, float to) {
    _displayed = Constrained(from);
    SetProgress(to);
}

void DeltaProgressBarController::SetStaticProgress(float progress) {
    // ProgressChanged reads this flag, so turning it off for one call ends a running animation and
    // starts none. Restoring it by plain assignment leaves the gap standing.
    const bool animated = std::exchange(_animate, false);
    SetProgress(progress);
    _animate = animated;
}

void DeltaProgressBarController::SetAnimate(bool animate) {
    _animate = animate;
    if (animate) {
        StartAnimation();
    } else {
        EndAnimation();
    }
}

void DeltaProgressBarController::StartAnimation() {
    if (std::abs(Progress() - _displayed) >= SmallestAnimatedGap) {
        Animation.Start(*this);
    } else if (Animation.Goal() != Progress()) {
        EndAnimation();  // It would carry the bar off to a target that no longer holds.
    }
}

void DeltaProgressBarController::ProgressChanged() {
    // Must come before the animation, whose steps move the image that the mode set here selects.
    ProgressBarView->Setup(Progress(), _displayed);
    SetAnimate(_animate);
    OnChangeEvent.Dispatch(*this);
}

}  // namespace framework
