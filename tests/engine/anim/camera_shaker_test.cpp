/*
 * Shakes a camera twice in quick succession and checks that position and roll both come back to
 * their starting values.
 */
#include "engine/anim/camera_shaker.h"

#include "support/engine_test.h"

namespace test {
namespace {

using CameraShakerTest = EngineTest;

TEST_F(CameraShakerTest, OverlappingShakesSettleWhereTheyBegan) {
    const Ref<SceneObject> camera = Make("{at: [3, 4], components: {CameraShaker: {Strength: 20, Roll: 2}}}");
    // Measured from the position given to Make, so drift left over from either shake would show in
    // the final check.
    const auto offset = [&] { return glm::distance(camera->GetTransform().AnchoredPosition(), Vec2(3, 4)); };
    for (int shake = 0; shake < 2; ++shake) {
        camera->GetComponent<CameraShaker>()->Shake();
        EXPECT_TRUE(RunUntil([&] { return offset() > 5; }, 0.2));
        RunFrames();
    }
    RunSeconds(0.5);
    EXPECT_NEAR(offset(), 0, 1e-4);
    EXPECT_NEAR(camera->GetTransform().LocalEulerAngles().z, 0, 1e-4);
}

}  // namespace
}  // namespace test
