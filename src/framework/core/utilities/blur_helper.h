#pragma once

namespace engine {
class Bitmap;
class Texture;
}  // namespace engine

namespace framework {

// A box blur in main memory. The result is opaque, and the picture's edge pixels count as repeating outwards.
class BlurHelper {
public:
    // Blurs a texture that keeps its pixels, in place, and applies them.
    static void Blur(engine::Texture& texture, int radius, int iterations);
    static void Blur(engine::Bitmap& picture, int radius, int iterations);

    // One pass along the rows or the columns.
    static engine::Bitmap OneDimensialBlur(const engine::Bitmap& source, int radius, bool horizontal);
    // The same into another picture of the same size.
    static void OneDimensialBlur(const engine::Bitmap& source, engine::Bitmap& destination, int radius,
                                 bool horizontal);
};

}  // namespace framework
