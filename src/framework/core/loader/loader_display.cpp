/*
 * Shows one progress fraction as text, as a filled image and as a spark moving along a bar,
 * skipping each part that is not set.
 */
#include "framework/core/loader/loader_display.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace framework {

REGISTER_TYPE(LoaderDisplay);

void LoaderDisplay::Describe(Fields& f) {
    f("LoadPercentageText", LoadPercentageText)("ImageLoading", ImageLoading);
    f("RectTransfromLoadingBar", RectTransfromLoadingBar)("RectTransformSpark", RectTransformSpark);
}

void LoaderDisplay::SetPercentage(float percentage) {
    // An equal value still passes, so Start draws 0% if nothing was reported before it, and
    // changes nothing if progress is already above 0.
    if (percentage < _shown) return;
    _shown = percentage;
    if (LoadPercentageText) LoadPercentageText->SetText(fmt::format("{}%", SaturatingCast(Clamp01(percentage) * 100)));
    if (ImageLoading) ImageLoading->SetFillAmount(percentage);
    if (RectTransfromLoadingBar && RectTransformSpark) {
        const Rect bar = RectTransfromLoadingBar->LocalRect();
        Vec3 position = RectTransformSpark->LocalPosition();
        // For a bar from -200 to 200, 0.25 puts the spark at -100.
        position.x = Lerp(bar.Min().x, bar.Max().x, percentage);
        RectTransformSpark->SetLocalPosition(position);
    }
}

void LoaderDisplay::Start() {
    SetPercentage(0);
}

}  // namespace framework
