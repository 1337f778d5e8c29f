#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace engine {

// A rectangle of whole pixels, counted from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    // Both are asked thousands of times a frame by the damage and the culling.
    PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(X, other.X);
        const int bottom = std::max(Y, other.Y);
        const int right = std::min(X + Width, other.X + other.Width);
        const int top = std::min(Y + Height, other.Y + other.Height);
        return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
    PixelRect Union(const PixelRect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const int left = std::min(X, other.X);
        const int bottom = std::min(Y, other.Y);
        const int right = std::max(X + Width, other.X + other.Width);
        const int top = std::max(Y + Height, other.Y + other.Height);
        return {left, bottom, right - left, top - bottom};
    }
    bool operator==(const PixelRect&) const = default;
};

// A picture in main memory, with premultiplied alpha. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Reads the contents of a PNG or JPEG file; nothing if they are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    void SavePng(const std::filesystem::path& file) const;

    // The form in which the content pack keeps pictures: larger than PNG, but several times quicker to read.
    std::string Pack() const;
    static Bitmap Unpack(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelRect Area() const { return {0, 0, _width, _height}; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    Color32& At(int x, int y) { return _pixels[y * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[y * _width + x]; }
    // The pixel, or the nearest one on the edge for a place outside the picture.
    Color32 AtClamped(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace engine
