/*
 * Checks camera cutouts and a gradient by where points and colours land on a 540 by 960 screen,
 * and sprite crops by comparing size and texture coordinates with those of the whole sprite.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/view/graphics/camera_cutout.h"
#include "framework/view/graphics/crop_sprite.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

using namespace framework;
using ViewGraphicsTest = TouchTest;

TEST_F(ViewGraphicsTest, ACutoutKeepsTheScaleAndTheCameraFollowsTheScreenAgainAfterwards) {
    const auto camera =
        Make("components: {Camera: {}, CameraRetainAspect: {}, CameraCutout: {}}")->GetComponent<Camera>();
    EXPECT_NEAR(camera->OrthographicSize, 11.38, 0.01);
    const Vec3 point{-2, 3, 5};
    const Vec3 before = camera->WorldToScreenPoint(point);

    const auto cutout = camera->GetComponent<CameraCutout>();
    // The left half of the view is drawn into the right half of the screen. At an unchanged scale,
    // a point moves by half the width, 270 pixels, and in no other direction.
    cutout->CameraCutoutRect = {0, 0, 0.5f, 1};
    cutout->ViewportCutoutRect = {0.5f, 0, 0.5f, 1};
    cutout->Apply();
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), before + Vec3(270, 0, 0)), 0.01f);

    cutout->RestoreSettingsSnapshot();
    // The aspect must follow the new 2:1 screen, which it could not do if the cutout's settings
    // were still in force.
    Screen::Resize({1000, 500});
    RunFrames();
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 3.6f);
}

TEST_F(ViewGraphicsTest, ASmoothGradientBlendsItsFourCorners) {
    MakeCanvas(R"({Sheet: {anchor: stretch, components: {SmoothGradient: {
        TopLeftColor: "#f00", TopRightColor: "#0f0", BottomLeftColor: "#00f", BottomRightColor: "#fff"}}}})");
    RunFrames();
    const Bitmap picture = Screenshot();
    // Rows count from the bottom, so 959 is the top one.
    EXPECT_THAT(picture.At(0, 959), IsColor("#ff0000"));
    // Halfway up the right edge, green and white mix evenly.
    EXPECT_THAT(picture.At(539, 480), IsColor("#80ff80"));
}

TEST_F(ViewGraphicsTest, ACropIsAlwaysCutFromTheWholeSprite) {
    const auto crop = Make("components: {SpriteRenderer: {}, CropSprite: {SpriteRenderer: ., VerticalCrop: 0.25}}")
                          ->GetComponent<CropSprite>();
    const auto whole = Assets::Load<Sprite>("towns/art/hammer.svg");
    crop->SetSprite(whole);
    EXPECT_FLOAT_EQ(crop->SpriteRenderer->Sprite->Uv.Y, whole->Uv.Y);

    crop->SetInverted(true);
    crop->SetAlignement(SpriteAlignment::BottomRight);
    const Sprite& shown = *crop->SpriteRenderer->Sprite;
    // The sprite has been cut three times by now. Cutting from the piece on show would leave 1/64
    // of the height, not a quarter.
    EXPECT_FLOAT_EQ(shown.Size.y, whole->Size.y / 4);
    EXPECT_FLOAT_EQ(shown.Uv.Max().y, whole->Uv.Max().y);
    EXPECT_EQ(shown.Pivot, Vec2(1, 0));
}

}  // namespace
}  // namespace test
