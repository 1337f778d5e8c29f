/*
 * Works out sizes from the screen's pixels and density, asking the platform afresh on each call
 * and keeping no state of its own.
 */
#include "fx/scaling/screen_size_helper.h"

#include "engine/platform/screen.h"
#include "fx/scaling/canvas_scaler_custom.h"

namespace fx::ScreenSizeHelper {
namespace {

constexpr float BaselineDpi = 160;

Vec2 IndependentScreenSize() {
    // A device that cannot tell its density reports 0.
    return GetDpi() > 0 ? Screen::Size() / (GetDpi() / BaselineDpi) : Screen::Size();
}

}  // namespace

Vec3 GetCanvasScale() {
    return CanvasScalerCustom::LastCanvasScale->value_or(Vec3(1));
}

float GetDPIWitdth(float width, float referenceWidth) {
    return width / referenceWidth * IndependentScreenSize().x;
}

float GetDPIHeight(float height, float referenceHeight) {
    return height / referenceHeight * IndependentScreenSize().y;
}

float GetDpi() {
    return Screen::Dpi();
}

double GetDevicePixelRatio() {
    // Takes the first step that the density does not exceed: 200 dpi stops at 240 and gives 1.5.
    // Above 480 the answer is 4.
    for (const double step : {120, 160, 240, 320, 480}) {
        if (GetDpi() <= step) return step / BaselineDpi;
    }
    return 640 / BaselineDpi;
}

}  // namespace fx::ScreenSizeHelper
