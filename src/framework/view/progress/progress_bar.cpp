/*
 * Holds the flow that the bars share: SetProgress stores the target, and the virtual
 * ProgressChanged then shows it and tells the listeners.
 */
#include "framework/view/progress/progress_bar.h"

#include "engine/core/methods.h"
#include "engine/ui/image.h"

namespace framework {

REGISTER_TYPE(BasicProgressBarView);
REGISTER_TYPE(BasicProgressBarController);

void AProgressBarController::Describe(Fields& f) {
    f("Progress", _progress)("Constrain", Constrain)("Range", Range);
}

void AProgressBarController::DescribeMethods(Methods& m) {
    m("SetProgress", this, &AProgressBarController::SetProgress);
}

void AProgressBarController::SetProgress(float progress) {
    // Stored first, since ProgressChanged reads it back: with Constrain on and a range of 0 to 1,
    // SetProgress(1.3) fills a basic bar to 1.
    StoreProgress(progress);
    ProgressChanged();
}

void BasicProgressBarView::Describe(Fields& f) {
    f.Required("FillImage", FillImage);
}

void BasicProgressBarView::SetFill(float amount) {
    FillImage->SetFillAmount(amount);
}

void BasicProgressBarView::SetFillColor(const Color& color) {
    FillImage->SetColor(color);
}

void BasicProgressBarController::Describe(Fields& f) {
    AProgressBarController::Describe(f);
    f.Required("ProgressBarView", ProgressBarView);
}

void BasicProgressBarController::ProgressChanged() {
    ProgressBarView->SetFill(Progress());
    // Sent after the fill is set, and also when the value is the same as before.
    AProgressBarController::ProgressChanged();
}

}  // namespace framework
