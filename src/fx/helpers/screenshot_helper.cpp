/*
 * Renders the main camera into a texture of its own, reads the pixels back, blurs them and wraps
 * the outcome in a sprite. The box blur is split into a pass along the rows and one along the
 * columns, which together average a square.
 */
#include "fx/helpers/screenshot_helper.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace fx {

// Slides a window of 2 * radius + 1 pixels along each row or column and keeps its running sum.
Bitmap LinearBlur::OneDimensialBlur(const Bitmap& image, int radius, bool horizontal) {
    radius = std::max(radius, 0);
    const glm::ivec2 along = horizontal ? glm::ivec2(1, 0) : glm::ivec2(0, 1);
    const glm::ivec2 across = 1 - along;
    const int length = horizontal ? image.Width() : image.Height();
    const int lines = horizontal ? image.Height() : image.Width();
    const auto read = [&](glm::ivec2 place) {
        const Color32 pixel = image.AtClamped(place.x, place.y);
        return Vec3(pixel.R, pixel.G, pixel.B);
    };

    Bitmap blurred(image.Width(), image.Height());
    for (int line = 0; line < lines; ++line) {
        glm::ivec2 place = across * line;
        Vec3 sum(0);
        for (int i = -radius; i <= radius; ++i) sum += read(place + along * i);
        for (int i = 0; i < length; ++i, place += along) {
            // Dividing by 255 as well brings the channels into 0 to 1: with radius 2, five white
            // pixels sum to 1275 and give 1.
            const Vec3 mean = sum / (255.0f * static_cast<float>(2 * radius + 1));
            blurred.At(place.x, place.y) = Color{mean.x, mean.y, mean.z, 1};
            // From place 4 with radius 2, pixel 7 enters the window and pixel 2 leaves it.
            sum += read(place + along * (radius + 1)) - read(place - along * radius);
        }
    }
    return blurred;
}

Bitmap LinearBlur::Blur(Bitmap image, int radius, int iterations) {
    for (int i = 0; i < iterations; ++i) image = OneDimensialBlur(OneDimensialBlur(image, radius, true), radius, false);
    return image;
}

std::shared_ptr<Sprite> ScreenshotHelper::TakeScreenshot(int width, int radius, int iterations) {
    // Keeps the screen's proportions: on a 1920 by 1080 screen a width of 480 gives a height of
    // 270.
    const int height = SaturatingCast(Screen::Size().y / Screen::Size().x * static_cast<float>(width));
    if (width <= 0 || height <= 0) throw std::invalid_argument("[ScreenshotHelper] The picture would have no pixels");

    Camera& camera = *Camera::Main();
    const auto target = std::make_shared<RenderTexture>(width, height);
    target->Clear({0, 0, width, height}, Color::Black());
    const std::shared_ptr<RenderTexture> usualTarget = std::exchange(camera.TargetTexture, target);
    camera.Render();
    // Without this the camera would go on drawing into the picture's texture.
    camera.TargetTexture = usualTarget;

    const auto texture = std::make_shared<Texture>(LinearBlur::Blur(target->ReadPixels(), radius, iterations));
    return std::make_shared<Sprite>(texture, Rect::FromMinMax({0, 0}, {width, height}), Vec2(0.5f), 1.0f);
}

}  // namespace fx
