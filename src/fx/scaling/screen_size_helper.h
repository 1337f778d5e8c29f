#pragma once

#include "fx/prelude.h"

// Sizes that depend on the screen.
namespace fx::ScreenSizeHelper {

// What CanvasScalerCustom last gave its canvas; 1 before that.
Vec3 GetCanvasScale();

// A share of a reference screen, as density-independent pixels (160 to the inch) of the real one.
float GetDPIWitdth(float width, float referenceWidth);
float GetDPIHeight(float height, float referenceHeight);
float GetDpi();
// Pixels to a density-independent one, by the usual steps from 0.75 to 4.
double GetDevicePixelRatio();

}  // namespace fx::ScreenSizeHelper
