/*
 * Checks fx effects by what reaches the screen: pixel changes between two moments, border colours,
 * and the final state of objects in a gallery scene. The fixture's constructor loads that scene,
 * so its objects exist before a test body looks them up by path. Tests then advance simulated time
 * and read screenshots or transforms.
 */
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/screen_geometry.h"
#include "fx/helpers/screenshot_helper.h"
#include "fx/materials/component_graphic.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace test {
namespace {

class GalleryTest : public EngineTest {
protected:
    GalleryTest() { Scenes::LoadNow("test/fx/gallery"); }

    // Looks just inside the cell's own box, so movement in a distant cell does not count. Rounding
    // both ends down leaves out the upper one: bounds from 10.2 to 20.7 cover pixels 10 to 19.
    static bool Differ(const Bitmap& a, const Bitmap& b, const SceneObject& cell) {
        const Rect area = ScreenBounds(cell.GetTransform(), {-100, -100, 200, 200});
        for (int y = FloorToInt(area.Y); y < FloorToInt(area.Max().y); ++y) {
            for (int x = FloorToInt(area.X); x < FloorToInt(area.Max().x); ++x) {
                if (a.At(x, y) != b.At(x, y)) return true;
            }
        }
        return false;
    }
};

TEST_F(GalleryTest, EveryMovingEffectChangesItsPixelsAndTheOthersStayStill) {
    RunSeconds(0.5);
    const Bitmap earlier = Screenshot();
    RunSeconds(0.25);
    const Bitmap later = Screenshot();

    std::vector<std::string> still;
    for (const Ref<SceneObject>& cell : Scenes::FindObject("Gallery/Cells")->Children()) {
        if (!Differ(earlier, later, *cell)) still.push_back(cell->Name());
    }
    // ElementsAre also compares order, so the names must follow the order of the cells in the
    // scene.
    EXPECT_THAT(still, testing::ElementsAre("Plain", "Grey", "Tint", "Additive", "Difference", "Group"));
}

TEST_F(GalleryTest, BordersCoverWhatTheLayoutLeavesOfTheScreen) {
    struct Case {
        glm::ivec2 Size;
        const char* Top;
        const char* Left;
    };
    // 540x960 (0.5625) shows no border. 420x980 (0.43) is narrower in shape and leaves room at the
    // top; 720x960 (0.75) is wider and leaves it at the sides.
    for (const auto& [size, top, left] :
         {Case{{420, 980}, "#000000", "#35508f"}, Case{{720, 960}, "#35508f", "#000000"},
          Case{{540, 960}, "#35508f", "#35508f"}}) {
        Screen::Resize(size);
        RunSeconds(0.4);
        const Bitmap picture = Screenshot();
        // Rows count from the bottom, so size.y - 2 lies just under the top edge.
        EXPECT_THAT(picture.At(size.x / 2, size.y - 2), IsColor(top)) << size.x;
        EXPECT_THAT(picture.At(1, size.y / 2), IsColor(left)) << size.x;
        const Rect round = ScreenBounds(Scenes::FindObject("Gallery/Round")->GetTransform());
        EXPECT_NEAR(round.Width, round.Height, 0.01) << size.x;
    }
}

TEST_F(GalleryTest, EffectsThatActOnceDoSoWhenAsked) {
    const Ref<SceneObject> burst = Scenes::FindObject("Gallery/Burst");
    const auto faded = Scenes::FindComponent<fx::ComponentGraphic>();
    RunSeconds(0.5);
    faded->DOFade(0.25f, 1);
    Scenes::FindObject("Strips")->CallMethod("Refresh");
    // A Ref turns false once its object is destroyed: the burst must still live here and be gone
    // two seconds later.
    EXPECT_TRUE(burst);
    RunSeconds(2);

    EXPECT_FALSE(burst);
    EXPECT_FLOAT_EQ(faded->GetColor().A, 0.25f);
    EXPECT_FLOAT_EQ(Scenes::FindObject("Outside")->GetTransform().LocalScale().x, 40);
    const Transform& lifted = Scenes::FindObject("Strips/Lifted")->GetTransform();
    EXPECT_FLOAT_EQ(lifted.LocalScale().y, 0.9f);
    EXPECT_FLOAT_EQ(lifted.LocalPosition().y, 43.2f);
    EXPECT_FLOAT_EQ(Scenes::FindObject("Strips/Shifted")->GetTransform().LocalPosition().y, 24);
}

TEST_F(GalleryTest, ABlurredScreenshotHasTheScreensShapeAndColours) {
    RunFrames();
    const Bitmap picture = fx::ScreenshotHelper::TakeScreenshot(90, 1, 2)->Texture->ReadPixels();
    // The height follows from the screen's 9:16 shape: 90 * 16 / 9 = 160.
    EXPECT_EQ(picture.Area(), (PixelRect{0, 0, 90, 160}));
    EXPECT_THAT(picture.At(88, 1), IsColor("#35508f"));
}

}  // namespace
}  // namespace test
