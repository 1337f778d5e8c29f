/*
 * Blurs along the rows and then along the columns, which together average a square around each
 * pixel. A sum slides along each line, gaining one pixel and losing one per step, so the work per
 * pixel does not grow with the radius.
 */
#include "framework/core/utilities/blur_helper.h"

#include <cstdint>
#include <stdexcept>

#include "engine/render/texture.h"

namespace framework {

using engine::Bitmap;
using engine::Color32;

namespace {

// The sum of the colours under the window as it slides along a line.
struct WindowSum {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    // The weight is 1 for a pixel that enters the window and -1 for one that leaves.
    void Add(Color32 pixel, int weight) {
        Red += pixel.R * weight;
        Green += pixel.G * weight;
        Blue += pixel.B * weight;
    }

    Color32 Average(int count) const {
        // Adding half the count rounds to the nearest: a sum of 8 over 3 pixels gives 3, where
        // plain division gives 2.
        const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
        return {mean(Red), mean(Green), mean(Blue), 255};
    }
};

}  // namespace

void BlurHelper::Blur(engine::Texture& texture, int radius, int iterations) {
    Blur(texture.Pixels(), radius, iterations);
    texture.Apply();
}

void BlurHelper::Blur(Bitmap& picture, int radius, int iterations) {
    // A pass still reads pixels behind the one it writes, so it needs a second picture. The column
    // pass brings the result back into the first.
    Bitmap scratch(picture.Width(), picture.Height());
    for (int i = 0; i < iterations; ++i) {
        OneDimensialBlur(picture, scratch, radius, true);
        OneDimensialBlur(scratch, picture, radius, false);
    }
}

Bitmap BlurHelper::OneDimensialBlur(const Bitmap& source, int radius, bool horizontal) {
    Bitmap result(source.Width(), source.Height());
    OneDimensialBlur(source, result, radius, horizontal);
    return result;
}

void BlurHelper::OneDimensialBlur(const Bitmap& source, Bitmap& destination, int radius, bool horizontal) {
    if (radius < 0 || source.Area() != destination.Area()) {
        throw std::invalid_argument("[BlurHelper] A pass needs two pictures of one size and a radius of 0 or more");
    }
    if (source.Area().IsEmpty()) return;

    const int lines = horizontal ? source.Height() : source.Width();
    const int length = horizontal ? source.Width() : source.Height();
    for (int line = 0; line < lines; ++line) {
        const auto read = [&](int at) { return horizontal ? source.AtClamped(at, line) : source.AtClamped(line, at); };
        WindowSum sum;
        // Fills the window around pixel 0. With radius 2 it reads -2 to 2, so pixel 0 counts three
        // times.
        for (int at = -radius; at <= radius; ++at) sum.Add(read(at), 1);
        for (int at = 0; at < length; ++at) {
            (horizontal ? destination.At(at, line) : destination.At(line, at)) = sum.Average(2 * radius + 1);
            // With radius 1 at pixel 0, -1 leaves and 2 enters, which leaves 0 to 2 for pixel 1.
            sum.Add(read(at - radius), -1);
            sum.Add(read(at + radius + 1), 1);
        }
    }
}

}  // namespace framework
