#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    uint32_t Glyph = 0;
    uint32_t Character = 0;  // Index of the first character that the glyph stands for.
    float Advance = 0;
    glm::vec2 Offset{0};

    bool operator==(const ShapedGlyph&) const = default;
};

// A glyph's coverage, one byte a pixel, top row first.
struct GlyphBitmap {
    glm::ivec2 Size{0};
    glm::ivec2 TopLeft{0};  // From the pen position, y up.
    std::vector<uint8_t> Coverage;
};

// A font file: turns characters into positioned glyphs, and glyphs into pixels. Needs no graphics device.
class FontFace {
public:
    // The bytes must outlive the face. Throws when they are not a scalable font.
    explicit FontFace(std::string_view fileBytes);
    ~FontFace();

    float CapHeight() const { return _capHeight; }
    bool HasCharacters(std::string_view utf8) const;

    // Replaces the contents of `glyphs`. Counters change every frame, so plain ASCII is put together from
    // remembered pairs; anything else goes through ShapeInFull.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const;
    void ShapeInFull(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const;

    // `outline` pixels above zero give the glyph grown by that much, with round corners.
    GlyphBitmap Rasterise(uint32_t glyph, int pixelSize, float outline) const;

private:
    struct Libraries;
    struct PairTable;

    bool ShapeFromPairs(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const;
    float MeasurePair(char32_t first, char32_t second) const;

    std::unique_ptr<Libraries> _libraries;
    std::unique_ptr<PairTable> _pairs;
    float _emsPerUnit = 0;
    float _capHeight = 0;
};

}  // namespace engine
