/*
 * Draws labels and checks them through their pixels, their meshes and the glyph page behind them.
 * MakeLabel puts a label on the fixture's canvas; Screenshot gives a whole picture, while
 * DrawFrame draws a single frame, so that a test can tell a changing label from one at rest. A
 * visible glyph is one quad of four vertices in the plain style, and two in an outlined one: the
 * ink and the letter over it.
 */
#include "engine/ui/text/text.h"

#include <fmt/format.h>

#include <limits>

#include "engine/platform/screen.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_page.h"
#include "engine/ui/text/text_style.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

int CountPixels(const Bitmap& picture, const std::string& color) {
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), ::testing::Matches(IsColor(color))));
}

class TextTest : public TouchTest {
protected:
    Ref<Text> MakeLabel(const std::string& fields) {
        return Make("components: {Text: {" + fields + "}}", _canvas)->GetComponent<Text>();
    }

    void DrawFrame() { RunFrame(FrameSeconds, Engine::Drawing::Draw); }

    // How many pixels of the glyph page stand behind one unit of the label.
    static float Resolution(Text& label) {
        // Vertices 0 and 1 of a quad differ in height. The page pixels between them, divided by
        // the units between them, give the result, so the label needs at least one visible glyph.
        const std::vector<Vertex>& quad = label.GetMesh().Vertices;
        const auto pageHeight = static_cast<float>(label.GetStyle().Font->CurrentPage()->GetTexture().Height());
        return (quad[1].Uv[0].y - quad[0].Uv[0].y) * pageHeight / (quad[1].Position.y - quad[0].Position.y);
    }

    Ref<SceneObject> _canvas = MakeCanvas();
};

TEST_F(TextTest, NoOutlineCoversALetterAndTagsColourOnlyTheLetters) {
    const Ref<Text> label = MakeLabel("Text: 'WAV<color=#ff0000>AW</color>', Size: 200, Style: text/plain");
    const Bitmap plain = Screenshot();
    // Without enough red to begin with, the comparison of fills below could pass on an empty
    // picture.
    ASSERT_GT(CountPixels(plain, "#ff0000"), 2000);

    Define("thick", "{base: text/outlined, Outline: 0.3, OutlineColor: '#0000ff'}");
    label->SetStyle(Assets::Load<TextStyle>("thick"));
    const Bitmap outlined = Screenshot();
    // Letters in a row such as WAV reach into each other's outlines. An outline drawn over its
    // neighbour would take pixels from that letter's fill.
    for (const char* fill : {"#ffffff", "#ff0000"}) {
        EXPECT_NEAR(CountPixels(outlined, fill), CountPixels(plain, fill), 30) << fill;
    }
    EXPECT_GT(CountPixels(outlined, "#0000ff"), 20000);

    label->SetAlpha(0);
    EXPECT_EQ(CountPixels(Screenshot(), "#0000ff"), 0);
}

// An outline and its drop shadow are one picture of ink under the letter: it reaches as high as the outline alone, and
// as far below as the drop, which grows downwards with the style's drop; the letter over it is the same.
TEST_F(TextTest, AnOutlineAndItsDropAreOnePictureOfInkUnderTheLetter) {
    const Ref<Text> label = MakeLabel("Text: HI, Size: 200");
    struct Ink {
        // Both starting values lie outside any picture, so Highest stays -1 when no ink is found,
        // which the assertion on it catches.
        int Lowest = std::numeric_limits<int>::max();
        int Highest = -1;
        int Letter = 0;
    };
    const auto drawnWith = [&](float drop) {
        const std::string name = fmt::format("drop{}", drop);
        Define(name, fmt::format("{{base: text/outlined, Outline: 0.1, Drop: {}, OutlineColor: '#0000ff'}}", drop));
        label->SetStyle(Assets::Load<TextStyle>(name));
        EXPECT_EQ(label->GetMesh().Vertices.size(), 2u * 2 * 4) << drop;  // two glyphs, each ink and letter
        const Bitmap shot = Screenshot();
        Ink ink;
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                if (!::testing::Matches(IsColor("#0000ff"))(shot.At(x, y))) continue;
                ink.Lowest = std::min(ink.Lowest, y);
                ink.Highest = std::max(ink.Highest, y);
            }
        }
        ink.Letter = CountPixels(shot, "#ffffff");
        return ink;
    };
    const Ink alone = drawnWith(0);
    const Ink dropped = drawnWith(0.1f);
    const Ink further = drawnWith(0.2f);
    ASSERT_GE(alone.Highest, 0);
    EXPECT_NEAR(dropped.Highest, alone.Highest, 1);
    EXPECT_NEAR(further.Highest, alone.Highest, 1);
    // Rows count upwards, so a longer drop gives a smaller Lowest. Doubling the drop has to move
    // the lower edge by the same step again.
    const int step = alone.Lowest - dropped.Lowest;
    EXPECT_GT(step, 3);
    EXPECT_NEAR(dropped.Lowest - further.Lowest, step, 1);
    EXPECT_NEAR(dropped.Letter, alone.Letter, 30);
}

TEST_F(TextTest, GlyphsFollowTheSizeOnScreenOnlyWhenTheLabelRests) {
    const Ref<Text> label = MakeLabel("Text: A, Size: 160");
    DrawFrame();
    EXPECT_NEAR(Resolution(*label), 0.5, 0.1);

    // The scale changes before each of these frames, so the label never rests and keeps its glyphs
    // at 0.5, although scale 2 would ask for about twice that.
    for (const float scale : {0.2f, 0.9f, 1.5f, 2.0f}) {
        label->GetTransform().SetLocalScale(scale);
        DrawFrame();
        EXPECT_NEAR(Resolution(*label), 0.5, 0.1) << scale;
    }
    // One frame without a change is enough for the glyphs to be made anew.
    DrawFrame();
    EXPECT_NEAR(Resolution(*label), 1.1, 0.1);

    // A screen half as large again asks for half as many pixels more: from about 1.1 to about 1.6.
    Screen::Resize({810, 1440});
    DrawFrame();
    DrawFrame();
    EXPECT_NEAR(Resolution(*label), 1.6, 0.11);
}

TEST_F(TextTest, ALabelThatPopsInIsSharpBeforeItArrives) {
    const Ref<Text> label = MakeLabel("Text: A, Size: 160");
    // At scale 0.3 the label needs only about 0.15 pixels a unit, but its glyphs are already made
    // for full size.
    for (const float scale : {0.0f, 0.3f}) {
        label->GetTransform().SetLocalScale(scale);
        DrawFrame();
    }
    EXPECT_NEAR(Resolution(*label), 0.5, 0.1);
}

TEST_F(TextTest, AFullGlyphPageHarmsNoLabelAndIsFreedWithTheLast) {
    const Ref<Text> early = MakeLabel("Text: Early, Size: 120");
    const Bitmap before = Screenshot();
    // A weak pointer watches the page without keeping it alive, which would spoil the check that
    // it is freed.
    const std::weak_ptr<GlyphPage> firstPage = early->GetStyle().Font->CurrentPage();

    // More than even an empty page holds at this size.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdeghjkmnopqrsuvwxyz0123456789";
    const Ref<Text> huge = MakeLabel("Size: 600, Text: " + letters);
    // The mesh has to be complete even when the page is full: 58 characters with 8 vertices each,
    // 464 in all.
    EXPECT_EQ(huge->GetMesh().Vertices.size(), letters.size() * 2 * 4);  // the outline with its drop, the letter
    huge->Object().DestroyNow();
    EXPECT_TRUE(std::ranges::equal(Screenshot().Pixels(), before.Pixels()));

    EXPECT_FALSE(firstPage.expired());
    // The huge label is gone, so this one is the last to hold the first page. Disabling it lets
    // the page go, and enabling it again has to bring its glyphs back.
    early->SetEnabled(false);
    EXPECT_TRUE(firstPage.expired());
    early->SetEnabled(true);
    EXPECT_NEAR(CountPixels(Screenshot(), "#ffffff"), CountPixels(before, "#ffffff"), 5);
}

TEST_F(TextTest, HiddenCharactersKeepTheirPlacesAndTagsDoNotCount) {
    const Ref<Text> label = MakeLabel("Text: 'Sí <color=#f00>no</color>', Style: text/plain");
    EXPECT_EQ(label->PlainText(), "Sí no");
    EXPECT_EQ(label->CharacterCount(), 5);
    const Vec3 firstCorner = label->GetMesh().Vertices[0].Position;

    label->SetMaxVisibleCharacters(4);
    // The four characters are S, í, a space and n, and the space has no quad. The first corner
    // stays put, so hiding letters does not centre the remaining ones anew.
    EXPECT_EQ(label->GetMesh().Vertices.size(), 3 * 4);
    EXPECT_EQ(label->GetMesh().Vertices[0].Position, firstCorner);

    label->SetRichText(false);
    EXPECT_EQ(label->PlainText(), label->GetText());
}

TEST_F(TextTest, AFitterFollowsTheTextWithoutWrappingOrShrinkingIt) {
    const Ref<Text> label =
        Make("components: {Text: {}, ContentSizeFitter: {Width: Preferred, Height: Preferred}}", _canvas)
            ->GetComponent<Text>();
    // Each text meets the box left by the one before. The box of "1" is far too narrow for the
    // long text, which has to widen it instead of wrapping or shrinking.
    for (const char* text : {"1", "A much longer text", "1,284K"}) {
        label->SetText(text);
        RunFrames();
        EXPECT_EQ(label->GetTransform().Size(), Vec2(label->PreferredWidth(), 48)) << text;
        EXPECT_EQ(label->FittedSize(), 40) << text;
    }
}

}  // namespace
}  // namespace test
