#pragma once

#include <memory>

#include "framework/prelude.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

// ReadPixels takes the screen pixel for pixel, so a narrower picture is its bottom left corner. RenderToTex has the
// cameras draw all of it at the picture's size.
enum class CaptureMethod { ReadPixels, RenderToTex };

// Opaque pictures of the screen, in its proportions: at its size, at a width, or at a fraction of its width.
// Sprites cover the whole picture at one pixel to a unit. All answer null for a size without pixels.
class ScreenshotHelper {
public:
    using TexturePtr = std::shared_ptr<Texture>;
    using SpritePtr = std::shared_ptr<Sprite>;

    static TexturePtr ToTexture(CaptureMethod method);
    static TexturePtr ToTextureWidth(int width, CaptureMethod method);
    static TexturePtr ToTextureScale(float widthScale, CaptureMethod method);

    static TexturePtr BlurredToTexture(int radius, int iterations, CaptureMethod method);
    static TexturePtr BlurredToTextureWidth(int width, int radius, int iterations, CaptureMethod method);
    static TexturePtr BlurredToTextureScale(float widthScale, int radius, int iterations, CaptureMethod method);

    static SpritePtr ToSprite(CaptureMethod method);
    static SpritePtr ToSpriteWidth(int width, CaptureMethod method);
    static SpritePtr ToSpriteScale(float widthScale, CaptureMethod method);

    static SpritePtr BlurredToSprite(int radius, int iterations, CaptureMethod method);
    static SpritePtr BlurredToSpriteWidth(int width, int radius, int iterations, CaptureMethod method);
    static SpritePtr BlurredToSpriteScale(float widthScale, int radius, int iterations, CaptureMethod method);
};

}  // namespace framework
