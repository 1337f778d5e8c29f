#include "framework/view/helpers/screenshot_helper.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "framework/core/utilities/blur_helper.h"

namespace framework {
namespace {

using TexturePtr = ScreenshotHelper::TexturePtr;
using SpritePtr = ScreenshotHelper::SpritePtr;

int HeightFor(int width) {
    if (width == Screen::Width()) return Screen::Height();
    return SaturatingCast(Screen::Size().y / Screen::Size().x * static_cast<float>(width));
}

Bitmap RenderCameras(int width, int height) {
    const auto target = std::make_shared<RenderTexture>(width, height);
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->TargetTexture) continue;  // What it sees is no part of the screen.
        camera->TargetTexture = target;
        camera->Render();
        camera->TargetTexture = nullptr;
    }
    return target->ReadPixels();
}

Bitmap OpaqueCorner(const Bitmap& source, int width, int height) {
    Bitmap corner(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            corner.At(x, y) = source.AtClamped(x, y);
            corner.At(x, y).A = 255;
        }
    }
    return corner;
}

TexturePtr Blurred(TexturePtr texture, int radius, int iterations) {
    if (texture) BlurHelper::Blur(*texture, radius, iterations);
    return texture;
}

SpritePtr SpriteOver(const TexturePtr& texture) {
    if (!texture) return nullptr;
    const Rect whole = Rect::FromMinMax({0, 0}, {texture->Width(), texture->Height()});
    return std::make_shared<Sprite>(texture, whole, Vec2(0.5f), 1.0f);
}

}  // namespace

TexturePtr ScreenshotHelper::ToTexture(CaptureMethod method) {
    return ToTextureWidth(Screen::Width(), method);
}

TexturePtr ScreenshotHelper::ToTextureWidth(int width, CaptureMethod method) {
    const int height = HeightFor(width);
    if (width <= 0 || height <= 0) return nullptr;
    const Bitmap frame =
        method == CaptureMethod::RenderToTex ? RenderCameras(width, height) : Graphics::CaptureScreen();
    return std::make_shared<Texture>(OpaqueCorner(frame, width, height));
}

TexturePtr ScreenshotHelper::ToTextureScale(float widthScale, CaptureMethod method) {
    return ToTextureWidth(SaturatingCast(Screen::Size().x * widthScale), method);
}

TexturePtr ScreenshotHelper::BlurredToTexture(int radius, int iterations, CaptureMethod method) {
    return Blurred(ToTexture(method), radius, iterations);
}

TexturePtr ScreenshotHelper::BlurredToTextureWidth(int width, int radius, int iterations, CaptureMethod method) {
    return Blurred(ToTextureWidth(width, method), radius, iterations);
}

TexturePtr ScreenshotHelper::BlurredToTextureScale(float widthScale, int radius, int iterations, CaptureMethod method) {
    return Blurred(ToTextureScale(widthScale, method), radius, iterations);
}

SpritePtr ScreenshotHelper::ToSprite(CaptureMethod method) {
    return SpriteOver(ToTexture(method));
}

SpritePtr ScreenshotHelper::ToSpriteWidth(int width, CaptureMethod method) {
    return SpriteOver(ToTextureWidth(width, method));
}

SpritePtr ScreenshotHelper::ToSpriteScale(float widthScale, CaptureMethod method) {
    return SpriteOver(ToTextureScale(widthScale, method));
}

SpritePtr ScreenshotHelper::BlurredToSprite(int radius, int iterations, CaptureMethod method) {
    return SpriteOver(BlurredToTexture(radius, iterations, method));
}

SpritePtr ScreenshotHelper::BlurredToSpriteWidth(int width, int radius, int iterations, CaptureMethod method) {
    return SpriteOver(BlurredToTextureWidth(width, radius, iterations, method));
}

SpritePtr ScreenshotHelper::BlurredToSpriteScale(float widthScale, int radius, int iterations, CaptureMethod method) {
    return SpriteOver(BlurredToTextureScale(widthScale, radius, iterations, method));
}

}  // namespace framework
