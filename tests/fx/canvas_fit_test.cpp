/*
 * Checks the scale, offset and shift that CanvasFit works out for several screens and bottom
 * strips.
 */
#include "fx/scaling/canvas_scaler_custom.h"
#include "support/engine_test.h"

namespace test {
namespace {

TEST(CanvasFitTest, StretchesWithinTheLimitsAndLeavesStripsFree) {
    struct Case {
        Vec2 Screen;
        float BottomStrip;
        Vec2 Scale;
        Vec2 Offset;
        float Shift;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, {2, 2}, {0, 0}, 0},
        {{1080, 2400}, 0, {2, 2.25f}, {0, 120}, 0},
        {{1080, 2400}, 100, {2, 2.25f}, {0, 120}, 0},
        {{1440, 1920}, 0, {1152 / 540.0f, 2}, {144, 0}, 0},
        {{1080, 1920}, 100, {2, 1820 / 960.0f}, {0, 50}, 50},
    };
    fx::CanvasScalerSettings settings;
    // A 1080 x 2400 screen has a ratio of 0.45, below 0.5, so the height used is 1080 / 0.5 =
    // 2160: scale 2160 / 960 = 2.25, with 120 free at each end. A strip of 100 fits into that and
    // changes nothing; at 1080 x 1920 it has to come off the height.
    settings.MinimumAspectRatio = 0.5f;
    settings.MaximumAspectRatio = 0.6f;
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        settings.ShiftYBottom = expected.BottomStrip;
        const fx::CanvasFit fit = fx::CanvasFit::Of(settings, expected.Screen);
        EXPECT_NEAR(glm::distance(fit.CanvasScale, expected.Scale), 0, 1e-5);
        EXPECT_NEAR(glm::distance(fit.DefaultOffset, expected.Offset), 0, 1e-2);
        EXPECT_NEAR(fit.ShiftY, expected.Shift, 1e-2);
    }
}

}  // namespace
}  // namespace test
