/*
 * Holds components that adapt single objects to the screen, most of them beside
 * CanvasScalerCustom. ScaleConstantRatio follows the scaler's current fit in every update, while
 * ScaleImageFullscreen works out a fit from the scaler's settings. ABottomStripScaler reads no
 * fit: it takes the screen height when it wakes, and Refresh then scales and lifts its items to
 * clear a strip at the bottom.
 */
#include "fx/scaling/scale_companions.h"

#include "engine/core/methods.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "fx/core/registration.h"
#include "fx/scaling/canvas_scaler_custom.h"
#include "fx/scaling/screen_size_helper.h"

namespace fx {

REGISTER_FX_TYPE(ScaleConstantRatio);
REGISTER_FX_TYPE(ScaleCustomByCanvas);
REGISTER_FX_TYPE(ScaleImageFullscreen);
REGISTER_FX_TYPE(CanvasScalerAdvanced);
REGISTER_FX_TYPE(CanvasScalerShiftY);

void ScaleConstantRatio::Describe(Fields& f) {
    f("Enabled", Enabled);
}

void ScaleConstantRatio::Update() {
    const Ref<CanvasScalerCustom>& scaler = CanvasScalerCustom::Instance;
    const Vec2 stretch = Enabled && scaler ? scaler->Fit().CanvasScale : Vec2(1);
    // Undoes the uneven part of the stretch: for (2, 3) it sets (1, 0.67), which under the canvas
    // comes to 2 both ways.
    GetTransform().SetLocalScale({std::min(stretch.x, stretch.y) / stretch, 0});
}

void ScaleCustomByCanvas::Describe(Fields& f) {
    f("Enabled", Enabled);
}

void ScaleCustomByCanvas::Start() {
    // Multiplies the scale that the object already has, so a second run would apply the canvas
    // scale twice.
    if (Enabled) GetTransform().SetLocalScale(GetTransform().LocalScale() * ScreenSizeHelper::GetCanvasScale());
}

void ScaleImageFullscreen::Describe(Fields& f) {
    f("EnabledCanvasShift", EnabledCanvasShift)("AutoUpdate", AutoUpdate);
}

void ScaleImageFullscreen::Awake() {
    // Must come before Refresh, which does nothing without an image.
    _image = GetComponent<Image>();
    Refresh();
}

void ScaleImageFullscreen::Update() {
    if (AutoUpdate) Refresh();
}

void ScaleImageFullscreen::Refresh() {
    if (!_image || !CanvasScalerCustom::Instance) return;
    // Worked out afresh, because this wakes before the scaler has started.
    const CanvasScalerSettings& settings = *CanvasScalerCustom::Instance->Settings;
    const CanvasFit fit = CanvasFit::Of(settings, Screen::Size());
    const float top = EnabledCanvasShift ? settings.ShiftYTop : 0;
    const float bottom = EnabledCanvasShift ? settings.ShiftYBottom : 0;

    Transform& transform = GetTransform();
    if (const auto& sprite = _image->GetSprite()) {
        transform.SetSize(sprite->Size);
        // The image keeps its sprite's size and the scale does the rest. For 1200 pixels, a sprite
        // 300 wide and a canvas scale of 2, it is 1200 / 300 / 2 = 2.
        transform.SetLocalScale({(fit.ScreenSize - Vec2(0, top + bottom)) / sprite->Size / fit.CanvasScale, 1});
    } else {
        transform.SetSize(fit.ScreenSize / fit.CanvasScale);
        transform.SetLocalScale(1);
    }
    // Takes back the canvas's own shift, then moves to the middle of the area between the strips.
    // With a bottom strip of 100 and a shift of 50 that is 50 - 50 = 0, as the canvas is already
    // there.
    transform.SetLocalPosition({0, ((bottom - top) / 2 - fit.ShiftY) / fit.CanvasScale.y, 0});
}

void ABottomStripScaler::Describe(Fields& f) {
    f("_ShiftYBottom", _shiftYBottom)("_ScrollItems", _scrollItems);
}

void ABottomStripScaler::DescribeMethods(Methods& m) {
    m("Refresh", this, &ABottomStripScaler::Refresh);
}

void ABottomStripScaler::Awake() {
    _screenHeight = Screen::Size().y;
}

void ABottomStripScaler::Refresh() {
    if (!GetComponent<CanvasScaler>() || _screenHeight <= 0) return;
    // A height of 1000 and a strip of 200 give a factor of 0.8. If LiftShare is 1, the lift is
    // 100, so a centred item as high as the screen spans -300 to 500 and leaves the lowest 200
    // free.
    _scaleFactor = (_screenHeight - _shiftYBottom) / _screenHeight;
    const float lift = LiftShare(_screenHeight) * _shiftYBottom / 2;
    for (const Ref<SceneObject>& item : _scrollItems) {
        Transform& transform = item->GetTransform();
        // Position and scale are set outright, not added to, so repeated calls give the same
        // result. Only the item's own z values survive.
        transform.SetLocalPosition({0, lift, transform.LocalPosition().z});
        transform.SetLocalScale({_scaleFactor, _scaleFactor, transform.LocalScale().z});
    }
}

}  // namespace fx
