/*
 * Tests an animator that moves, turns and scales its object, and runs actions at events such as
 * enabling, playing and ending. Each case writes the component's settings as YAML, and Animate
 * builds an object from them. The shape test then asks for points directly, while the others
 * advance frames and read the transform.
 */
#include "engine/core/fields.h"
#include "fx/animation/transform_animator_ultimate.h"
#include "support/engine_test.h"

namespace test {
namespace {

using fx::TransformAnimatorUltimate;

class TransformAnimatorTest : public EngineTest {
protected:
    // The zero-length frame makes that first step empty, so the times in the tests count from
    // zero.
    Ref<TransformAnimatorUltimate> Animate(const std::string& fields) {
        RunFrame(0);  // Enabling steps by the last frame's time.
        return Make("components: {fx.TransformAnimatorUltimate: {" + fields + "}}")
            ->GetComponent<TransformAnimatorUltimate>();
    }
};

TEST_F(TransformAnimatorTest, FindsThePointOnEachShape) {
    // Circle ranges are diameters: a quarter turn from the start (1, 2) adds 100 to x. Rectangle
    // goes by distance from the top left: a quarter of the 800 around is 200, ending at (50, 50).
    // RectangleUniform gives each side a quarter of the time, so 1.375 wraps to the middle of the
    // second side. Repeated points must not spoil a path, and an open one runs on past its end:
    // 1.5 on a length of 10 gives 15.
    const std::tuple<const char*, float, Vec2> cases[] = {
        {"Range: [100, 0]", 0, {-100, 0}},
        {"Range: [100, 0]", 1, {50, 0}},
        {"_Shape: Circle, Range: [200, 100], StartPosition: [1, 2]", 0.25f, {101, 2}},
        {"_Shape: Rectangle, Range: [300, 100]", 0.25f, {50, 50}},
        {"_Shape: Rectangle, Range: [300, 0]", 0.75f, {0, 0}},
        {"_Shape: RectangleUniform, Range: [300, 100]", 1.375f, {150, 0}},
        {"_Shape: PositionByTransform, StartTransform: .", 0.5f, {0, 0}},
        {"_Shape: Path, _PathEditor: {Path: [[0, 0], [0, 0], [10, 0], [10, 30]]}", 0, {0, 0}},
        {"_Shape: Path, _PathEditor: {Path: [[0, 0], [10, 0], [10, 30]]}", 1.5f, {10, 10}},
        {"_Shape: Path, _PathEditor: {ContinueToStart: false, Path: [[0, 0], [10, 0], [10, 0]]}", 1.5f, {15, 0}},
    };
    for (const auto& [settings, t, expected] : cases) {
        const Vec2 point = Animate(fmt::format("PositionSettings: {{{}}}", settings))->PositionSettings.PointAt(t);
        EXPECT_NEAR(glm::distance(point, expected), 0, 0.1) << settings;
    }
}

TEST_F(TransformAnimatorTest, PropertiesFollowTheGlobalTimingOrTheirOwn) {
    const auto animator = Animate(R"(GlobalTimeSettings: {EaseFunction: Linear}, Rotation: true, Scale: true,
        ScaleSettings: {_ScaleMode: x, ScaleRangeX: [2, 4], AdvancedTiming: true, TimeSettings: {FirstDelay: 0.3, EaseFunction: Linear}})");
    RunFrame(0.25);
    // A quarter of a full turn in the negative direction, -90, reads as 270.
    EXPECT_NEAR(animator->GetTransform().LocalEulerAngles().z, 270, 0.01);
    // During its own delay of 0.3 s the scale is left alone, not set to the start of its range.
    EXPECT_EQ(animator->GetTransform().LocalScale(), Vec3(1));
    RunFrame(0.25);
    // The frame that ends the delay counts in full: 2 + 0.25 * (4 - 2) = 2.5. In this mode z
    // follows x, and y stays as it was.
    EXPECT_EQ(animator->GetTransform().LocalScale(), Vec3(2.5f, 1, 2.5f));
}

TEST_F(TransformAnimatorTest, EndActionsRunAfterTheLastLoopFromTheLastToTheFirst) {
    const auto animator = Animate(R"(GlobalTimeSettings: {Duration: 0.2, Loops: 2}, Rotation: true, Actions: [
        {Event: End, Target: Rotation, ActionType: Position, Position: [1, 1]},
        {Event: End, Target: Rotation, ActionType: Position, Position: [2, 2]},
        {Event: End, Target: Scale, ActionType: Scale, Scale: 9}])");
    // Two loops of 0.2 s end at 0.4 s, so nothing may have happened at 0.3 s.
    RunSeconds(0.3);
    EXPECT_EQ(animator->GetTransform().LocalPosition(), Vec3(0));
    RunSeconds(0.3);
    // The list runs backwards: (2, 2) is set first, then (1, 1) overwrites it.
    EXPECT_EQ(animator->GetTransform().LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(animator->GetTransform().LocalScale(), Vec3(1)) << "its property is not animated";
}

TEST_F(TransformAnimatorTest, WaitsForPlayAndSurvivesActionsThatRestartItself) {
    // Both actions target the animator that runs them. Resetting itself on enabling must not start
    // it, and playing itself from its own play event must not recurse without end.
    const auto animator =
        Animate(R"(GlobalTimeSettings: {_PlayMode: OnPlay, EaseFunction: Linear}, Rotation: true, Actions: [
        {Event: Enable, Target: Rotation, ActionType: ResetTimer, AnimatorToReset: [.]},
        {Event: OnPlay, Target: Rotation, ActionType: Play, AnimatorsPlay: [.]}])");
    RunFrame(0.25);
    EXPECT_EQ(animator->GetTransform().LocalEulerAngles().z, 0);
    animator->Play();
    RunFrame(0.25);
    EXPECT_NEAR(animator->GetTransform().LocalEulerAngles().z, 270, 0.01);
}

}  // namespace
}  // namespace test
