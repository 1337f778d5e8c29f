/*
 * Keeps a text in step with a bar's target. It listens to the bar from OnShowView until
 * OnHideView. When a delta bar with animation on gets a new target, a tween counts from the number
 * last written; for other bars the target is written directly.
 */
#include "framework/view/progress/progress_bar_percentage_display.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "framework/view/progress/delta_progress_bar.h"

namespace framework {

REGISTER_TYPE(ProgressBarPercentageDisplay);

void ProgressBarPercentageDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ProgressBarController", ProgressBarController).Required("ValueText", ValueText)("Decimals", Decimals);
}

void ProgressBarPercentageDisplay::OnShowView(BaseParentViewBehaviour*) {
    if (!ProgressBarController) return;
    ProgressBarController->OnChangeEvent.Add(this, &ProgressBarPercentageDisplay::OnProgressChanged);
    // Hiding does not stop a count, so one left from an earlier showing would overwrite the number
    // written next.
    KillTweens(*this);
    DisplayPercentage(ProgressBarController->Progress());
}

void ProgressBarPercentageDisplay::OnHideView(BaseParentViewBehaviour*) {
    if (!ProgressBarController) return;
    ProgressBarController->OnChangeEvent.Remove(this, &ProgressBarPercentageDisplay::OnProgressChanged);
}

std::string ProgressBarPercentageDisplay::GetPercentageString(float progress) const {
    // Rounded here, because formatting would take a half to the even neighbour.
    const double steps = std::pow(10, Decimals);
    // With no decimals, 0.125 becomes 12.5 and is rounded to 13%. The inner braces take Decimals
    // as the precision.
    return fmt::format("{:.{}f}%", std::round(progress * 100 * steps) / steps, Decimals);
}

void ProgressBarPercentageDisplay::DisplayPercentage(float progress) {
    // Kept so that the next count sets out from the number on display, even if the last one was
    // cut short.
    _shown = progress;
    ValueText->SetText(GetPercentageString(progress));
}

void ProgressBarPercentageDisplay::OnProgressChanged(AProgressBarController& bar) {
    const auto delta = ProgressBarController.As<DeltaProgressBarController>();
    const bool countsUp = delta && delta->Animate();
    // The bar also sends this event while its shown value moves, and an unchanged target must not
    // restart the count.
    if (countsUp && bar.Progress() != _countingTo) {
        KillTweens(*this);
        _countingTo = bar.Progress();
        TweenBetween(*this, _shown, _countingTo, delta->Animation.Duration, [this](float progress) {
            DisplayPercentage(progress);
        }).SetEase(Ease::OutCubic);
        return;
    }
    if (!countsUp) KillTweens(*this);  // A count that is still running would end on an old target.
    DisplayPercentage(bar.Progress());
}

}  // namespace framework
