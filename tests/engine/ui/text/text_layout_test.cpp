#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/utf8.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TextLayoutTest : public EngineTest {
protected:
    void Set(std::string_view text) { _layout.SetText(_face, text, true, _format.Size); }

    float WidthOf(std::string_view text) {
        Set(text);
        return _layout.Measure(_format).x;
    }

    // The inked characters of each line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const PlacedGlyph& glyph : _layout.Glyphs()) {
            // The exchange stores the new baseline and returns the old one. Before the first glyph
            // that is empty and so differs from any height, which opens a line before back() is
            // used.
            if (std::exchange(baseline, glyph.Position.y) != glyph.Position.y) lines.emplace_back();
            AppendCharacter(lines.back(), _layout.Content().Characters[glyph.Character]);
        }
        return lines;
    }

    FontFace _face{Assets::Blob("text/main.font")};
    TextFormat _format;
    TextLayout _layout;
};

TEST_F(TextLayoutTest, ShapingFromPairsAgreesWithShapingInFull) {
    for (const std::u32string_view text : {U"1,284.50K", U"12:34:56", U"AVATAR To. Yo, Wave", U"official fjord waffle",
                                           U"+15% (x2) 1/2 -> 3", U"Größe ¿Sí?", U"e\u0301", U""}) {
        std::vector<ShapedGlyph> quick;
        std::vector<ShapedGlyph> full;
        _face.Shape(text, quick);
        _face.ShapeInFull(text, full);
        EXPECT_EQ(quick, full) << ::testing::PrintToString(std::u32string(text));
    }
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1) << "kerning";
}

TEST_F(TextLayoutTest, BreaksAfterSpacesAndHyphensButNeverInsideAWord) {
    struct Case {
        std::string_view Text;
        std::string_view AsWideAs;
        std::vector<std::string> Lines;
        bool Fits;
    };
    // Spaces at a line's end take no room, however many there are. A hyphen allows a break after
    // it, but not before a digit, so "-50%" moves down whole. A word wider than the box sticks out
    // and makes Fits false.
    for (const Case& c : std::vector<Case>{
             {"one two one", "one two", {"onetwo", "one"}, true},
             {"one      two", "two", {"one", "two"}, true},
             {"one\ntwo one", "one two one", {"one", "twoone"}, true},
             {"Auto-Werkstatt", "Werkstatt", {"Auto-", "Werkstatt"}, true},
             {"only -50%", "only -5", {"only", "-50%"}, true},
             {"a Geschwindigkeit b", "short", {"a", "Geschwindigkeit", "b"}, false},
         }) {
        const float width = WidthOf(c.AsWideAs);
        Set(c.Text);
        _layout.Arrange(_format, {width, 500});
        EXPECT_THAT(Lines(), ElementsAreArray(c.Lines)) << c.Text;
        EXPECT_EQ(_layout.Fits(), c.Fits) << c.Text;
    }
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanNeededNorBelowTheMinimum) {
    _format.MinSize = 20;
    const float full = WidthOf("1,284,000");
    // Three quarters of the width needed at 40 gives size 30. The 0.4 below would need 16, so the
    // size stops at the minimum of 20 and the text overflows.
    _layout.Arrange(_format, {full * 0.75f, 100});
    EXPECT_TRUE(_layout.Fits());
    EXPECT_NEAR(_layout.FittedSize(), 30, 0.3);

    _layout.Arrange(_format, {full * 0.4f, 100});
    EXPECT_FALSE(_layout.Fits());
    EXPECT_EQ(_layout.FittedSize(), 20);

    // A box without any size sets no limit, so the text keeps its full size.
    _layout.Arrange(_format, {0, 0});
    EXPECT_TRUE(_layout.Fits());
    EXPECT_EQ(_layout.FittedSize(), 40);

    const float word = WidthOf("word");
    Set("word word");
    // Two lines at 40 need a height of 96; 72 is three quarters of that, hence 30. At that size
    // both words are still too wide for one line.
    _layout.Arrange(_format, {word, 72});
    EXPECT_THAT(Lines(), ElementsAre("word", "word"));
    EXPECT_NEAR(_layout.FittedSize(), 30, 0.3);
}

TEST_F(TextLayoutTest, AlignsInTheBoxWithCapitalsCentredOnTheirLine) {
    const float width = WidthOf("HI");
    _layout.Arrange(_format, {200, 100});
    EXPECT_NEAR(_layout.Glyphs()[0].Position.x, 100 - width / 2, 0.01);
    EXPECT_NEAR(_layout.Glyphs()[0].Position.y + _face.CapHeight() * 40 / 2, 50, 0.01);

    _format.Alignment = {1, 1};
    _layout.Arrange(_format, {200, 100});
    EXPECT_NEAR(_layout.EndPosition().x, 200, 0.01);
    // The end position lies at the middle of the line, half of 48 below the top.
    EXPECT_NEAR(_layout.EndPosition().y, 100 - 24, 0.01);
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
    Set("a<color=#f00>b<size=200%><color=#00f>c</color>d</size></color><size=20>e");
    // This reference stays with the layout's content, so it shows each text set later without
    // being fetched again.
    const StyledText& text = _layout.Content();
    ASSERT_EQ(text.Characters, U"abcde");
    const Color red{1, 0, 0, 1};
    const std::optional<Color> tints[] = {{}, red, Color{0, 0, 1, 1}, red, {}};
    // A percentage is a scale in itself, while a plain size is divided by the 40 given to SetText,
    // so 20 becomes 0.5. Closing a tag brings back the value around it, as for d, which is red
    // again.
    const float scales[] = {1, 1, 2, 2, 0.5f};
    for (size_t i = 0; i < text.Styles.size(); ++i) {
        EXPECT_EQ(text.Styles[i].Tint, tints[i]) << i;
        EXPECT_EQ(text.Styles[i].Scale, scales[i]) << i;
    }
    EXPECT_FLOAT_EQ(_layout.Measure(_format).y, 2 * 48);

    for (const std::string_view literal :
         {"<1h", "a <b> c", "<size=0>", "<size=inf>", "<color=red>", "</color>", "<>"}) {
        Set(literal);
        EXPECT_EQ(text.Characters.size(), literal.size()) << literal;
    }
    // A broken sequence becomes one replacement character and does not swallow the letter after
    // it: C3 is cut short by z, FF can begin nothing, and E2 82 lacks its last byte.
    Set("a\xC3z\xFF\xE2\x82");
    EXPECT_EQ(text.Characters, U"a\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace test
