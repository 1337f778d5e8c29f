/*
 * A new target starts the animation, which moves the fill through SetDisplayedProgress, while a
 * jump stops it and sets target and fill together.
 */
#include "framework/view/progress/animated_progress_bar.h"

namespace framework {

REGISTER_TYPE(AnimatedProgressBarController);

void AnimatedProgressBarController::Describe(Fields& f) {
    BasicProgressBarController::Describe(f);
    Animation.Describe(f);
}

void AnimatedProgressBarController::SetDisplayedProgress(float progress) {
    _displayed = progress;
    ProgressBarView->SetFill(progress);
    OnChangeEvent.Dispatch(*this);
}

void AnimatedProgressBarController::JumpToProgress(float progress) {
    Animation.Stop();
    StoreProgress(progress);
    SetDisplayedProgress(progress);
    // Called by its qualified name, because the override here would start the animation again.
    BasicProgressBarController::ProgressChanged();
}

void AnimatedProgressBarController::ProgressChanged() {
    Animation.Start(*this);
    OnChangeEvent.Dispatch(*this);
}

}  // namespace framework
