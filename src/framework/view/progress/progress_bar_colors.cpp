/*
 * Tints bars in answer to their change events. Both components look up the bar on their own object
 * in Awake, subscribe to it and colour it once. After that, each event picks the colour afresh
 * from the bar's current values.
 */
#include "framework/view/progress/progress_bar_colors.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/view/progress/delta_progress_bar.h"

namespace framework {

REGISTER_TYPE(DeltaProgressBarColorController);
REGISTER_TYPE(ProgressBarGradientColorController);

void DeltaProgressBarColorController::Describe(Fields& f) {
    f("IncreasingColor", IncreasingColor)("DecreasingColor", DecreasingColor);
}

void DeltaProgressBarColorController::Check() const {
    // Awake dereferences the same lookup without a test of its own.
    Require(bool(GetComponent<DeltaProgressBarController>()), "there is no delta bar on this object to colour");
}

void DeltaProgressBarColorController::Awake() {
    DeltaProgressBarController& bar = *GetComponent<DeltaProgressBarController>();
    bar.OnChangeEvent.Add(this, &DeltaProgressBarColorController::OnChange);
    // The bar may already have sent its first event, so its present state is coloured here.
    OnChange(bar);
}

void DeltaProgressBarColorController::OnChange(AProgressBarController& bar) {
    const bool isFalling = bar.Progress() < bar.DisplayedProgress();
    // The cast holds because Awake subscribes to nothing but a delta bar. Equal values count as
    // rising.
    static_cast<DeltaProgressBarController&>(bar).SetDeltaFillColor(isFalling ? DecreasingColor : IncreasingColor);
}

void ProgressBarGradientColorController::Describe(Fields& f) {
    f("EmptyColor", EmptyColor)("FullColor", FullColor);
}

void ProgressBarGradientColorController::Check() const {
    Require(bool(GetComponent<AProgressBarController>()), "there is no bar on this object to colour");
}

void ProgressBarGradientColorController::Awake() {
    AProgressBarController& bar = *GetComponent<AProgressBarController>();
    bar.OnChangeEvent.Add(this, &ProgressBarGradientColorController::OnChange);
    OnChange(bar);
}

void ProgressBarGradientColorController::OnChange(AProgressBarController& bar) {
    // With a maximum of 200 and 100 shown, fullness is 0.5; GetColor squares it to 0.25, so the
    // colour stays nearer to empty.
    bar.SetFillColor(GetColor(bar.DisplayedProgress() / bar.Range.y));
}

}  // namespace framework
