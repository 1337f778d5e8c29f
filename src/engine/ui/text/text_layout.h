#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/text/font_face.h"
#include "engine/ui/text/markup.h"

namespace engine {

// How a text is set into a box. Lengths are in the box's units unless they say ems.
struct TextFormat {
    float Size = 40;
    float MinSize = 40;         // The text shrinks as far as this before it overflows.
    float LineHeight = 1.2f;    // Ems.
    float Margin = 0;           // Ems kept free at either end of a line, for the outline.
    glm::vec2 Alignment{0.5f};  // 0 is left or bottom, 1 right or top.
    bool Wrap = true;
};

// A glyph that leaves ink, with its pen position from the box's bottom left corner.
struct PlacedGlyph {
    uint32_t Glyph = 0;
    uint32_t Character = 0;
    glm::vec2 Position{0};
};

// Shapes a text once, then measures it and sets it into boxes. Lines break at line feeds, and when wrapping after
// spaces and hyphens; never inside a word. Reuses its buffers, so a changing label allocates nothing.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    void SetText(const FontFace& face, std::string_view utf8, bool tags, float fontSize);
    const StyledText& Content() const { return _text; }

    // The box that the text needs at its full size when its lines may be `width` long.
    glm::vec2 Measure(const TextFormat& format, float width = Unbounded);

    // A side of the box that has no length sets no limit: the text is only aligned to it.
    void Arrange(const TextFormat& format, glm::vec2 box);

    // The outcome of the last Arrange.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    float FittedSize() const { return _fittedSize; }
    bool Fits() const { return _fits; }
    // After the last character, at half the height of its line.
    glm::vec2 EndPosition() const { return _end; }

private:
    // A range of the shaped glyphs, in ems.
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float Scale = 0;  // Of its largest character.
    };

    char32_t CharacterAt(size_t glyph) const { return _text.Characters[_shaped[glyph].Character]; }
    float ScaleAt(size_t glyph) const { return _text.Styles[_shaped[glyph].Character].Scale; }
    bool CanBreakBefore(size_t glyph) const;
    Line TakeLine(size_t begin, float maxWidth) const;
    glm::vec2 BreakLines(const TextFormat& format, float size, float width);
    bool TrySize(const TextFormat& format, float size, glm::vec2 box);
    void Shrink(const TextFormat& format, glm::vec2 box);
    void PlaceGlyphs(const TextFormat& format, glm::vec2 box);

    StyledText _text;
    std::vector<ShapedGlyph> _shaped;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    float _capHeight = 0;
    float _fittedSize = 0;
    float _fittedHeight = 0;
    glm::vec2 _end{0};
    bool _fits = true;
};

}  // namespace engine
