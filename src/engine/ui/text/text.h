#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class GlyphPage;
class TextStyle;

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(TextVerticalAlign, Bottom, Middle, Top)

// A label. It wraps, and then shrinks, to fit its rectangle; what still does not fit hangs over. See docs/text.md.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    void Describe(Fields& f) override;
    void Check() const override;
    void OnFieldsChanged() override { MarkContentChanged(); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // The text as the player reads it, without its tags.
    std::string PlainText() const;
    // Switch tags off for whatever the player has typed.
    void SetRichText(bool readsTags);

    float FontSize() const { return _size; }
    void SetFontSize(float size);
    const TextStyle& GetStyle() const;
    // Null for the default style.
    void SetStyle(std::shared_ptr<TextStyle> style);
    Color GetOutlineColor() const;
    // In place of the style's; an empty one goes back to that.
    void SetOutlineColor(std::optional<Color> color);

    // Tags do not count as characters. Hidden characters keep their places, so lines do not jump as more are shown.
    int CharacterCount() const;
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count);

    bool HasCharacters(std::string_view text) const;
    // Whether all of the text lies within the rectangle.
    bool Fits() const { return Arranged().Fits(); }
    // The font size after shrinking.
    float FittedSize() const { return Arranged().FittedSize(); }
    // Roughly where the letters are drawn, in the object's own space, from the baselines up to the capitals; empty
    // without any.
    Rect InkBounds() const;
    // Where a caret after the last character stands, in the object's own space: the middle of its line.
    Vec2 EndPosition() const;

    // At the full font size: the width without wrapping, and the height when wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    LayoutRequest Measure(Axis axis) override;

protected:
    void PopulateMesh(Mesh& mesh) override;
    Texture* MainTexture() const override;
    void OnWillDraw(const DrawList& list) override;
    void OnDisable() override;

private:
    // One of the passes that a label is drawn in.
    struct Layer {
        float Outline = 0;
        float Drop = 0;
        std::optional<Color> Ink = {};  // Empty for each character's own colour.
        bool WithItsDrop = false;       // one picture of the outline with its drop below; else moved down by Drop
    };

    void MarkContentChanged();
    TextFormat Format() const;
    TextLayout& Shaped() const;
    const TextLayout& Arranged() const;
    void SetRasterScale(float scale);
    bool TryBuildMesh(Mesh& mesh, float rasterScale);
    bool TryAddLayer(Mesh& mesh, const Layer& layer, float rasterScale);

    std::string _text;
    std::shared_ptr<TextStyle> _style;
    std::optional<Color> _outlineColor;
    float _size = 40;
    float _minSize = 32;
    float _lineHeight = 1.2f;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = true;
    bool _richText = true;
    int _maxVisibleCharacters = AllCharacters;

    mutable std::shared_ptr<TextStyle> _defaultStyle;
    mutable TextLayout _layout;
    mutable bool _isShaped = false;
    mutable std::optional<Vec2> _arrangedFor;

    std::shared_ptr<GlyphPage> _page;
    // Screen pixels to one unit: what the glyphs are rasterised for, and what the last draw found.
    float _rasterScale = 1;
    float _drawnScale = 0;
    std::optional<std::int64_t> _drawnInFrame;
    bool _isScaling = false;
};

}  // namespace engine
