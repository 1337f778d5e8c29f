/*
 * Shapes a text into glyphs, breaks them into lines and places them in a box whose y axis points
 * up. Advances and line widths stay in ems, so another font size needs new line breaks but no new
 * shaping. SetText has to come before measuring or arranging. Arrange tries the full size,
 * searches for a smaller one if that does not fit, and places glyphs from the lines and size that
 * the last try left behind.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

// A box sized from Measure must hold its text, whatever rounding happened on the way.
constexpr float Slack = 0.05f;
constexpr float ShrinkPrecision = 0.25f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

}  // namespace

void TextLayout::SetText(const FontFace& face, std::string_view utf8, bool tags, float fontSize) {
    _text.Parse(utf8, tags, fontSize);
    face.Shape(_text.Characters, _shaped);
    _capHeight = face.CapHeight();
}

// Overwrites the lines but not the placed glyphs, fitted size or end position, so the outcome of
// the last Arrange survives.
glm::vec2 TextLayout::Measure(const TextFormat& format, float width) {
    return BreakLines(format, format.Size, width);
}

void TextLayout::Arrange(const TextFormat& format, glm::vec2 box) {
    const glm::vec2 limit{box.x > 0 ? box.x : Unbounded, box.y > 0 ? box.y : Unbounded};
    if (!TrySize(format, format.Size, limit) && format.MinSize < format.Size) Shrink(format, limit);
    PlaceGlyphs(format, box);
}

bool TextLayout::CanBreakBefore(size_t glyph) const {
    if (glyph == 0 || IsBlank(CharacterAt(glyph))) return false;
    const char32_t previous = CharacterAt(glyph - 1);
    // A hyphen that starts a word is a minus sign.
    return previous == U' ' || (previous == U'-' && glyph >= 2 && !IsBlank(CharacterAt(glyph - 2)));
}

// Returns the line as it stood at the last possible break once a glyph passes the limit. With
// advances of 1 em and a limit of 5, "abc def" yields "abc " with a width of 3. A word with no
// break before it runs past the limit whole.
TextLayout::Line TextLayout::TakeLine(size_t begin, float maxWidth) const {
    Line line{.Begin = begin, .End = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.End < _shaped.size()) {
        const size_t glyph = line.End;
        if (line.Width > 0 && CanBreakBefore(glyph)) atLastBreak = line;
        ++line.End;
        line.Scale = std::max(line.Scale, ScaleAt(glyph));
        if (CharacterAt(glyph) == U'\n') break;

        pen += _shaped[glyph].Advance * ScaleAt(glyph);
        if (CharacterAt(glyph) == U' ') continue;  // Spaces at the end of a line take no room.
        line.Width = pen;
        if (pen > maxWidth && atLastBreak) return *atLastBreak;
    }
    return line;
}

glm::vec2 TextLayout::BreakLines(const TextFormat& format, float size, float width) {
    const float margins = 2 * format.Margin;
    const float maxWidth = format.Wrap ? (width + Slack) / size - margins : Unbounded;
    _lines.clear();
    glm::vec2 extent{0};
    // Each line takes at least one glyph, which makes this loop end. A line feed belongs to the
    // line it closes, so one at the very end of the text adds no empty line.
    for (size_t next = 0; next < _shaped.size(); next = _lines.back().End) {
        const Line& line = _lines.emplace_back(TakeLine(next, maxWidth));
        extent.x = std::max(extent.x, line.Width + margins);
        extent.y += line.Scale * format.LineHeight;
    }
    return extent * size;
}

bool TextLayout::TrySize(const TextFormat& format, float size, glm::vec2 box) {
    const glm::vec2 extent = BreakLines(format, size, box.x);
    _fittedSize = size;
    _fittedHeight = extent.y;
    _fits = _lines.empty() || (extent.x <= box.x + Slack && extent.y <= box.y + Slack);
    return _fits;
}

void TextLayout::Shrink(const TextFormat& format, glm::vec2 box) {
    float fitting = format.MinSize;
    float tooLarge = format.Size;
    if (!TrySize(format, fitting, box)) return;
    // The lower bound fits and the upper one does not, and every round keeps it so. From 32 and 40
    // the gap of 8 is down to 0.25 after five rounds.
    while (tooLarge - fitting > ShrinkPrecision) {
        const float middle = (fitting + tooLarge) / 2;
        (TrySize(format, middle, box) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines and size of the fitting one are
    // restored.
    TrySize(format, fitting, box);
}

void TextLayout::PlaceGlyphs(const TextFormat& format, glm::vec2 box) {
    _placed.clear();
    const float size = _fittedSize;
    float top = _fittedHeight + (box.y - _fittedHeight) * format.Alignment.y;
    // Stands only for an empty text, half a line inside the aligned edge; otherwise each line
    // below overwrites it.
    _end = {box.x * format.Alignment.x, top + (0.5f - format.Alignment.y) * format.LineHeight * size};
    for (const Line& line : _lines) {
        // Negative when the line is wider than the box, so a centred line hangs over equally on
        // both sides.
        const float room = box.x - (line.Width + 2 * format.Margin) * size;
        // Capitals and digits sit in the middle of their line, which is what looks centred on a button.
        glm::vec2 pen{format.Margin * size + room * format.Alignment.x,
                      top - (format.LineHeight + _capHeight) / 2 * line.Scale * size};
        for (size_t i = line.Begin; i < line.End; ++i) {
            const ShapedGlyph& glyph = _shaped[i];
            const float em = ScaleAt(i) * size;
            if (!IsBlank(CharacterAt(i))) _placed.push_back({glyph.Glyph, glyph.Character, pen + glyph.Offset * em});
            pen.x += glyph.Advance * em;
        }
        const float height = format.LineHeight * line.Scale * size;
        _end = {pen.x, top - height / 2};
        top -= height;
    }
}

}  // namespace engine
