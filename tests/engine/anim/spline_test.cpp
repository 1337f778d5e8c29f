/*
 * Builds splines from scene text and samples them by distance: a closed one wraps round, an open
 * one stops at its ends.
 */
#include "engine/anim/spline.h"

#include "support/engine_test.h"

namespace test {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, ARoundedCircuitIsFollowedAtEvenSpeedWithPicturesFacingForward) {
    const Ref<Spline> spline = Make(R"(components: {Spline: {Closed: true, CornerRadius: 190,
        Points: [[400, 0], [400, 585], [-400, 585], [-400, -585], [400, -585]]}})")
                                   ->GetComponent<Spline>();
    // The points span 800 by 1170. A radius of 190 takes 380 off each side, leaving 420 and 790,
    // and the four quarter turns add up to one full circle.
    EXPECT_NEAR(spline->Length(), 2 * (420 + 790) + 2 * Pi * 190, 0.5);
    EXPECT_NEAR(glm::distance(spline->SampleAtDistance(spline->Length() * 1.5f).Location, Vec3(-400, 0, 0)), 0, 0.01);

    for (float distance = 0; distance < spline->Length(); distance += 37) {
        const SplineSample sample = spline->SampleAtDistance(distance);
        const Vec3 step = spline->SampleAtDistance(distance + 1).Location - sample.Location;
        const Quat flat = sample.Rotation * FromEuler({90, 0, 180});
        // Projecting a step of distance 1 on the forward axis gives about 1 only if both speed and
        // facing are right.
        EXPECT_NEAR(glm::dot(flat * Vec3(0, 1, 0), step), 1, 0.01) << distance;
        EXPECT_NEAR((flat * Vec3(0, 0, 1)).z, 1, 1e-4) << "mirrored at " << distance;
    }
}

TEST_F(SplineTest, AnOpenSmoothOnePassesThroughItsPointsAndStopsAtItsEnds) {
    const Ref<Spline> spline =
        Make("components: {Spline: {Smooth: true, Points: [[-100, 0], [0, 80], [100, 0]]}}")->GetComponent<Spline>();
    // The points mirror each other about x = 0, so half the length falls on the middle one.
    EXPECT_NEAR(glm::distance(spline->SampleAtDistance(spline->Length() / 2).Location, Vec3(0, 80, 0)), 0, 0.01);
    EXPECT_EQ(spline->SampleAtDistance(-5).Location, Vec3(-100, 0, 0));
    EXPECT_EQ(spline->SampleAtDistance(1e6f).Location, Vec3(100, 0, 0));
}

}  // namespace
}  // namespace test
