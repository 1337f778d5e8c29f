/*
 * Converts bitmaps between encoded images, PNG files and a run-length packed form. In memory the
 * colours are premultiplied by alpha and row 0 is the bottom one, whereas the image library works
 * with plain colours from the top down. Decode and SavePng therefore both flip the rows and
 * convert each pixel, in opposite directions. Pack writes the pixels as they are stored, and
 * Unpack leaves the reading to BitmapUnpacker.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/render/bitmap_unpacker.h"

namespace engine {
namespace {

constexpr int Channels = 4;
// Pixels are handed to the image writer as raw bytes, so a colour must be exactly four bytes with
// no padding.
static_assert(sizeof(Color32) == Channels);

Color32 Premultiplied(Color32 color) {
    // Adding 127 rounds to the nearest: 100 at alpha 130 is 13127 / 255 = 51, where plain division
    // would give 50.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.A + 127) / 255); };
    return {scale(color.R), scale(color.G), scale(color.B), color.A};
}

Color32 Unpremultiplied(Color32 color) {
    // Nothing can be recovered at alpha 0, and the division below would be by zero.
    if (color.A == 0) return color;
    // A channel above its alpha would exceed 255 and wrap round in the byte, hence the cap.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / color.A)); };
    return {scale(color.R), scale(color.G), scale(color.B), color.A};
}

// A packed picture is its width and height, then runs until it is full. A run is a count and one pixel to repeat, or a
// negated count and that many pixels.
template <class T>
void Append(std::string& bytes, const T* values, std::size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    // Checked before the cast below, which would turn a negative width into a huge count.
    if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(width, height);
    const stbi_uc* pixel = decoded.get();
    // The decoder's first row is the top one, so filling starts at the highest y.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, pixel += Channels) {
            bitmap.At(x, y) = Premultiplied({pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Color32> topDown;
    topDown.reserve(_pixels.size());
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = 0; x < _width; ++x) topDown.push_back(Unpremultiplied(At(x, y)));
    }
    if (!stbi_write_png(file.c_str(), _width, _height, Channels, topDown.data(), _width * Channels)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::string Bitmap::Pack() const {
    std::string bytes;
    Append(bytes, &_width);
    Append(bytes, &_height);
    for (auto run = _pixels.begin(); run != _pixels.end();) {
        // Finds the next pair of equal neighbours. If it starts right here the run repeats one
        // pixel; otherwise the pixels before it are written out singly. Red, red, red, green,
        // blue, blue becomes 3 red, -1 green, 2 blue. Each run holds at least one pixel, so the
        // loop always advances.
        auto end = std::adjacent_find(run, _pixels.end());
        const bool repeats = end == run;
        if (repeats) end = std::find_if(run, _pixels.end(), [&](Color32 pixel) { return pixel != *run; });
        const auto length = static_cast<std::int32_t>(end - run);
        const std::int32_t count = repeats ? length : -length;
        Append(bytes, &count);
        Append(bytes, &*run, repeats ? 1 : length);
        run = end;
    }
    return bytes;
}

Bitmap Bitmap::Unpack(std::string_view bytes) {
    BitmapUnpacker unpacker(bytes);
    return unpacker.Read(unpacker.Height());
}

Color32 Bitmap::AtClamped(int x, int y) const {
    // Needs a bitmap of at least one pixel each way, since clamp requires a valid range. At a
    // width of 4, x = -2 reads column 0 and x = 9 reads column 3.
    return At(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
}

}  // namespace engine
