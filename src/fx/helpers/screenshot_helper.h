#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "fx/prelude.h"

namespace engine {
class Sprite;
}

// A box blur whose cost does not grow with its radius. Edge pixels repeat beyond the border, and the result is opaque.
namespace fx::LinearBlur {

Bitmap OneDimensialBlur(const Bitmap& image, int radius, bool horizontal);
// Each iteration blurs across and then up; with none the image stays as it is.
Bitmap Blur(Bitmap image, int radius, int iterations);

}  // namespace fx::LinearBlur

namespace fx::ScreenshotHelper {

// A blurred picture, of that width in pixels, of what the main camera alone sees.
std::shared_ptr<Sprite> TakeScreenshot(int width, int radius, int iterations);

}  // namespace fx::ScreenshotHelper
