/*
 * Shows a label by shaping its text, arranging it in the rectangle and building a mesh of textured
 * quads. The first two steps are cached and run on demand, even from const getters: a change of
 * content discards both, while a new rectangle size only repeats the arrangement. Before a draw
 * the raster scale is chosen, and if it changed the vertices are marked dirty. The mesh is then
 * built in layers, outlines below letters, from the glyph images of a single page that the label
 * holds on to.
 */
#include "engine/ui/text/text.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_page.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Enough to bring the largest glyphs down to the smallest size.
constexpr int MaxHalvings = 6;

}  // namespace

REGISTER_TYPE(Text);

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("Text", _text)("RichText", _richText)("MaxVisibleCharacters", _maxVisibleCharacters);
    f("Style", _style)("OutlineColor", _outlineColor)("Size", _size)("MinSize", _minSize);
    f("Align", _align)("VerticalAlign", _verticalAlign)("Wrap", _wrap)("LineHeight", _lineHeight);
}

void Text::Check() const {
    Require(_size > 0 && _minSize > 0, "Size and MinSize must be above 0");
    Require(HasCharacters(_text), "the font lacks a character of this text");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    MarkContentChanged();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const char32_t character : Shaped().Content().Characters) AppendCharacter(plain, character);
    return plain;
}

void Text::SetRichText(bool readsTags) {
    _richText = readsTags;
    MarkContentChanged();
}

void Text::SetFontSize(float size) {
    _size = size;
    MarkContentChanged();
}

const TextStyle& Text::GetStyle() const {
    if (_style) return *_style;
    // Looked up once and then held, so that the returned reference has an owner.
    if (!_defaultStyle) _defaultStyle = TextStyle::Default();
    return *_defaultStyle;
}

void Text::SetStyle(std::shared_ptr<TextStyle> style) {
    _style = std::move(style);
    MarkContentChanged();
}

Color Text::GetOutlineColor() const {
    return _outlineColor.value_or(GetStyle().OutlineColor);
}

void Text::SetOutlineColor(std::optional<Color> color) {
    // The colour only goes into the vertices, so shaping and arrangement are kept.
    _outlineColor = color;
    SetVerticesDirty();
}

int Text::CharacterCount() const {
    return static_cast<int>(Shaped().Content().Characters.size());
}

void Text::SetMaxVisibleCharacters(int count) {
    // The exchange stores the new count and yields the old one, so setting the same count again
    // does not rebuild the mesh. The layout is untouched, which is why shown characters do not
    // move.
    if (std::exchange(_maxVisibleCharacters, count) != count) SetVerticesDirty();
}

bool Text::HasCharacters(std::string_view text) const {
    return GetStyle().Font->Face().HasCharacters(text);
}

Vec2 Text::EndPosition() const {
    return GetTransform().LocalRect().Min() + Arranged().EndPosition();
}

Rect Text::InkBounds() const {
    const TextLayout& layout = Arranged();
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs();
    if (glyphs.empty()) return {};
    // A glyph's advance is not kept, so the last one is taken as half as wide as it is high.
    constexpr float LastGlyphWidth = 0.5f;
    const float size = layout.FittedSize();
    // The infinities make the first glyph set both corners. The early return for no glyphs keeps
    // them out of the result.
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};
    for (const PlacedGlyph& glyph : glyphs) {
        min = glm::min(min, Vec2(glyph.Position));
        max = glm::max(max, Vec2(glyph.Position));
    }
    const Vec2 origin = GetTransform().LocalRect().Min();
    const float capitals = GetStyle().Font->Face().CapHeight() * size;
    return Rect::FromMinMax(origin + min, origin + max + Vec2(LastGlyphWidth * size, capitals));
}

float Text::PreferredWidth() const {
    return Shaped().Measure(Format()).x;
}

float Text::PreferredHeight() const {
    // A rectangle without width sets no limit here; wrapping to 0 would put every word on a line
    // of its own.
    const float width = GetTransform().Size().x;
    return Shaped().Measure(Format(), width > 0 ? width : TextLayout::Unbounded).y;
}

LayoutRequest Text::Measure(Axis axis) {
    return {.Preferred = axis == Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::MarkContentChanged() {
    _isShaped = false;
    // Has to go together with the shaping, since Arranged compares only the box and would
    // otherwise keep the old glyphs for a box of the same size.
    _arrangedFor.reset();
    SetVerticesDirty();
    if (IsActiveAndEnabled()) Layout::MarkDirty(Object());
}

TextFormat Text::Format() const {
    // The alignments rely on the order of their enumerators: 0, 1 and 2 become 0, 0.5 and 1, from
    // left to right and from bottom to top.
    return {.Size = _size,
            .MinSize = _minSize,
            .LineHeight = _lineHeight,
            .Margin = GetStyle().Outline,
            .Alignment = Vec2(static_cast<int>(_align), static_cast<int>(_verticalAlign)) / 2.0f,
            .Wrap = _wrap};
}

TextLayout& Text::Shaped() const {
    // The font size takes part because <size=48> becomes a scale relative to it; a new size
    // therefore needs the text parsed again, not just arranged.
    if (!_isShaped) _layout.SetText(GetStyle().Font->Face(), _text, _richText, _size);
    _isShaped = true;
    return _layout;
}

const TextLayout& Text::Arranged() const {
    const Vec2 box = GetTransform().Size();
    // An empty optional differs from every box, so a reset always leads to a new arrangement.
    if (_arrangedFor != box) Shaped().Arrange(Format(), box);
    _arrangedFor = box;
    return _layout;
}

// Glyphs are rasterised for the size at which the label rests. While it is growing or shrinking it keeps the ones it
// has, made at least as large as its canvas would show them unscaled, since that is where a pop-in ends.
void Text::OnWillDraw(const DrawList& list) {
    const float scale = PixelsPerUnit(list);
    // True if the label was drawn in this frame or the one before. After a longer gap the old
    // scale says nothing about movement, so a label that reappears gets glyphs for its present
    // scale at once.
    const bool followsLastDraw = _drawnInFrame && Time::FrameCount() - *_drawnInFrame <= 1;
    const bool isScaling = followsLastDraw && !Approximately(scale, _drawnScale);
    if (!isScaling) {
        SetRasterScale(scale);
    } else if (const Ref<Canvas> canvas = _isScaling ? nullptr : GetCanvas()) {
        SetRasterScale(std::max(_rasterScale, canvas->ScaleFactor()));
    }
    _isScaling = isScaling;
    _drawnScale = scale;
    _drawnInFrame = Time::FrameCount();
}

void Text::SetRasterScale(float scale) {
    if (Approximately(scale, _rasterScale)) return;
    _rasterScale = scale;
    SetVerticesDirty();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    _page.reset();
    // The texture coordinates in the mesh belong to the page just let go, so they must be made
    // anew before the label shows again.
    SetVerticesDirty();
}

Texture* Text::MainTexture() const {
    return _page ? &_page->GetTexture() : nullptr;
}

void Text::PopulateMesh(Mesh& mesh) {
    if (TryBuildMesh(mesh, _rasterScale)) return;
    // A mesh has one texture, so all of it moves to a fresh page: in coarser glyphs, if even that is too small.
    for (int halvings = 0; halvings <= MaxHalvings; ++halvings) {
        // The first round repeats the wanted scale on the new page, and each later one halves it:
        // from 2 to 1, 0.5 and so on, down to 2/64.
        GetStyle().Font->TurnPage();
        if (TryBuildMesh(mesh, std::ldexp(_rasterScale, -halvings))) return;
    }
}

bool Text::TryBuildMesh(Mesh& mesh, float rasterScale) {
    // A failed attempt leaves the quads it had already added, and they may refer to an earlier
    // page.
    mesh.Clear();
    const TextStyle& style = GetStyle();
    _page = style.Font->CurrentPage();
    // All outlines come first, so that none covers the letter beside it. An outline and its drop are one picture in
    // one colour: a layer less to draw over every glyph.
    const Color ink = GetOutlineColor();
    if (style.Outline > 0 && style.Drop > 0) {
        return TryAddLayer(mesh, {style.Outline, style.Drop, ink, true}, rasterScale) &&
               TryAddLayer(mesh, {}, rasterScale);
    }
    // Without a combined picture, a zero Drop or Outline skips its layer and counts as success.
    // The letters come last, and the first layer that fails ends the attempt.
    return (style.Drop == 0 || TryAddLayer(mesh, {style.Outline, style.Drop, ink}, rasterScale)) &&
           (style.Outline == 0 || TryAddLayer(mesh, {style.Outline, 0, ink}, rasterScale)) &&
           TryAddLayer(mesh, {}, rasterScale);
}

bool Text::TryAddLayer(Mesh& mesh, const Layer& layer, float rasterScale) {
    const TextLayout& layout = Arranged();
    const FontFace& face = GetStyle().Font->Face();
    const Vec2 origin = GetTransform().LocalRect().Min();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // Stopping at the first hidden glyph relies on glyphs being in character order. A limit of
        // 3 draws characters 0 to 2.
        if (static_cast<int>(glyph.Character) >= _maxVisibleCharacters) break;
        const CharacterStyle& character = layout.Content().Styles[glyph.Character];
        const float size = layout.FittedSize() * character.Scale;
        // The raster scale affects only the pixels of the image. The quad below is measured with
        // the unscaled size, so coarser glyphs still cover the same area.
        const int pixelSize = GlyphPage::PixelSizeFor(size * rasterScale);
        const GlyphImage* image =
            _page->Find(face, glyph.Glyph, pixelSize, layer.Outline, layer.WithItsDrop ? layer.Drop : 0);
        if (!image) return false;

        // A picture that contains its drop stays at the pen; any other moves down by the drop, 2
        // units for a Drop of 0.05 at size 40.
        const Vec2 pen = origin + glyph.Position - Vec2(0, layer.WithItsDrop ? 0 : layer.Drop * size);
        // The layer's ink wins over a tag's tint, so outlines keep one colour. Either is
        // multiplied by the label's alpha, so that fading the label fades everything: 0.5 times
        // 0.5 gives 0.25.
        const std::optional<Color>& own = layer.Ink ? layer.Ink : character.Tint;
        mesh.AddQuad(Rect::FromMinMax(pen + image->Area.Min() * size, pen + image->Area.Max() * size), image->Uv,
                     own ? own->WithA(own->A * GetColor().A) : GetColor());
    }
    return true;
}

}  // namespace engine
