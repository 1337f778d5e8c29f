/*
 * Checks image effects at two levels: numbers such as texture coordinates and material values
 * where a formula or a hand-over is at stake, and pixels of rendered frames where the look is. The
 * reveal test follows material copies from a manager to the images and back. The other tests build
 * a small scene, run frames so that it is drawn, and then sample colours.
 */
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/view/helpers/screenshot_helper.h"
#include "framework/view/paint/paint_anim.h"
#include "framework/view/paint/paint_materials_manager.h"
#include "framework/view/widgets/advanced_image.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

using namespace framework;

class ImageEffectsTest : public TouchTest {
protected:
    static std::shared_ptr<Sprite> MakeSprite(int width, int height) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(width, height)),
                                        Rect::FromMinMax({0, 0}, {width, height}));
    }
};

TEST_F(ImageEffectsTest, AnAdvancedImageScalesThenShiftsThenTurnsItsPicture) {
    const auto image = Make("{size: [200, 100], components: {AdvancedImage: {}, AdvancedImageData: {}}}")
                           ->GetComponent<AdvancedImage>();
    image->SetSprite(MakeSprite(50, 100));
    const Ref<AdvancedImageData> data = image->GetComponent<AdvancedImageData>();
    const auto expectTopRightAt = [&](Vec2 uv) {
        EXPECT_LT(glm::distance(image->GetMesh().Vertices.at(2).Uv[0], uv), 1e-5) << uv.x << ", " << uv.y;
    };
    // With the ratio kept, u spans the image's width over its height around the centre: 200 / 100
    // gives 0.5 + 2 / 2 = 1.5, and 400 / 100 below gives 2.5.
    expectTopRightAt({1.5f, 1});
    image->GetTransform().SetSize({400, 100});
    expectTopRightAt({2.5f, 1});
    data->SetPreserveRatio(false);
    data->SetScale({2, 1});
    // At twice the scale the image shows half the picture's width: 0.5 + 0.5 / 2 = 0.75.
    expectTopRightAt({0.75f, 1});
    data->SetXyTranslate({0.25f, 0});
    data->SetAngle(90);
    data->SetUvTranslate({0, 0.1f});
    // Measured from the centre, the corner is at (0.25, 0.5) after scaling. The shift takes 0.25
    // off u, giving (0, 0.5); the quarter turn makes that (-0.5, 0), which is (0, 0.5) in texture
    // coordinates; the last shift takes 0.1 off v. Another order would end elsewhere.
    expectTopRightAt({0, 0.4f});
}

TEST_F(ImageEffectsTest, ARevealBorrowsAMaterialOnlyWhileItRuns) {
    const auto manager = Make("components: {PaintMaterialsManager: {PaintMaterial: {}, UIColorizedMaterial: {}}}")
                             ->GetComponent<PaintMaterialsManager>();
    const Ref<PaintAnim> body = Make("components: {Image: {}, PaintAnim: {}}")->GetComponent<PaintAnim>();
    const auto part = Make("components: {Image: {}, LinkedPaintAnim: {}}")->GetComponent<LinkedPaintAnim>();
    const auto materialOf = [](const Ref<Component>& anim) { return anim->GetComponent<Image>()->GetMaterial(); };
    EXPECT_EQ(materialOf(body), manager->UIColorizedMaterial);

    body->SetPaintMap(MakeSprite(4, 4));
    body->SetPaintParameter(0.25f);
    RunFrames();
    // Until it is linked, the part takes no notice of the reveal that is already running on the
    // body.
    EXPECT_EQ(materialOf(part), Material::Default());
    part->Link(body);
    // Holding on to both copies keeps their addresses from being reused, so the comparisons at the
    // end really identify them.
    const std::shared_ptr<Material> bodyCopy = materialOf(body);
    const std::shared_ptr<Material> partCopy = materialOf(part);
    EXPECT_NE(bodyCopy, partCopy);
    EXPECT_EQ(partCopy->GetFloat("_BlendParam"), 0.25f);
    EXPECT_EQ(partCopy->GetFloat("_BlendRadius"), 0.067f);
    EXPECT_EQ(partCopy->GetTexture("_BlendMap"), body->PaintMap()->Texture);

    // The part gives its copy back by being destroyed, the body by reaching 1. The manager then
    // lends them out again in the order of their return.
    part->Object().DestroyNow();
    body->SetPaintParameter(1);
    RunFrames();
    EXPECT_EQ(materialOf(body), manager->UIColorizedMaterial);
    EXPECT_EQ(manager->GetPaintMaterialInstance(), partCopy);
    EXPECT_EQ(manager->GetPaintMaterialInstance(), bodyCopy);
}

TEST_F(ImageEffectsTest, PaintSpreadsOverTheImageAsTheParameterRises) {
    Instantiate(Assets::FindTemplate("world/paint_materials"));
    const Ref<PaintAnim> paint = MakeCanvas(R"(
        Wall: {anchor: stretch, components: {Image: {}, PaintAnim: {PaintMap: world/art/paint_map.svg}}})")
                                     ->GetComponentInChildren<PaintAnim>();
    const auto shareAt = [&](float progress, const std::string& color) {
        paint->SetPaintParameter(progress);
        RunFrames();
        const Bitmap frame = Screenshot();
        // Turns the colour matcher into a plain predicate for counting.
        const auto isColor = ::testing::Matches(IsColor(color));
        return static_cast<double>(std::ranges::count_if(frame.Pixels(), isColor)) / frame.Pixels().size();
    };
    EXPECT_EQ(shareAt(0, "#000000"), 1);
    // The map decides which pixels come first, so half way means only somewhere between a quarter
    // and three quarters.
    EXPECT_NEAR(shareAt(0.5f, "#ffffff"), 0.5, 0.25);
    EXPECT_EQ(shareAt(1, "#ffffff"), 1);
}

TEST_F(ImageEffectsTest, AScreenshotKeepsTheProportionsOfTheScreen) {
    Screen::Resize({1000, 1333});
    MakeCanvas(R"(
        Left: {anchor: [0, 0, 0.5, 1], components: {Image: {Color: "#f00"}}}
        Right: {anchor: [0.5, 0, 1, 1], components: {Image: {Color: "#00f"}}})");
    RunFrames();

    const std::shared_ptr<Texture> whole = ScreenshotHelper::ToTextureWidth(300, CaptureMethod::RenderToTex);
    // 300 * 1333 / 1000 is 399.9, and the fraction is cut off.
    EXPECT_EQ(whole->Pixels().Area(), (PixelRect{0, 0, 300, 399}));
    // The colours meet at column 150, so two pixels to either side must already be pure.
    EXPECT_THAT(whole->Pixels().At(148, 390), IsColor("#ff0000"));
    EXPECT_THAT(whole->Pixels().At(152, 5), IsColor("#0000ff"));

    const std::shared_ptr<Sprite> blurred = ScreenshotHelper::BlurredToSprite(20, 1, CaptureMethod::ReadPixels);
    // The sprite reports the size of the screen, whatever the blur worked with.
    EXPECT_EQ(blurred->Size, Vec2(1000, 1333));
    // On the seam, red and blue blend in equal parts, give or take 6.
    EXPECT_THAT(blurred->Texture->Pixels().At(500, 600), IsColor("#800080", 6));
    // A scale of zero leaves nothing to capture, and the result is null.
    EXPECT_EQ(ScreenshotHelper::ToSpriteScale(0, CaptureMethod::RenderToTex), nullptr);
}

}  // namespace
}  // namespace test
