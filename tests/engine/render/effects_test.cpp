/*
 * These tests run particle systems and trails over simulated frames, then compare particle counts,
 * playing state or screenshot pixels with values worked out by hand. The fixture's camera makes
 * world coordinates equal pixel coordinates, so a position in a test can be read straight off the
 * picture. Expected positions and colours rest on sixty default frames making one second.
 */
#include "bench/allocations.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace test {
namespace {

// A black screen with a pixel to each unit and the origin at its bottom left.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Screen::Resize({100, 100});
        Make("{at: [50, 50], z: -10, components: {Camera: {OrthographicSize: 50}}}");
    }

    Ref<ParticleSystem> Particles(const std::string& fields) {
        return Make("components: {ParticleSystem: {" + fields + "}}")->GetComponent<ParticleSystem>();
    }

    // Moves the object to the right, a unit a frame.
    void Travel(Component& traveller, int units) {
        // One frame runs per unit, so the component meets each position on the way rather than one
        // long jump.
        for (int i = 0; i < units; ++i) {
            traveller.GetTransform().SetPosition(traveller.GetTransform().Position() + Vec3(1, 0, 0));
            RunFrames();
        }
    }
};

TEST_F(EffectsTest, EmissionDoesNotDependOnTheFrameRate) {
    // Both steps are exact in binary, so the times add up to exactly 1.25 seconds, in 80 frames or
    // in 5. The longer step outlasts the 0.2 second loop, so a single frame has to carry emission
    // across a loop's end.
    for (const double step : {1.0 / 64, 0.25}) {
        const auto system = Particles("Duration: 0.2, Rate: 10, Bursts: [{Time: 0.1, Count: 4}], Lifetime: 9");
        for (double time = 0; time < 1.25; time += step) RunFrame(step);
        // Rate gives 10 * 1.25 = 12.5, so 12 whole particles. Bursts fall at 0.1, 0.3, 0.5, 0.7,
        // 0.9 and 1.1, six of 4 each. With a lifetime of 9 none has expired.
        EXPECT_EQ(system->Particles().size(), 12u + 6 * 4) << step;
    }
}

TEST_F(EffectsTest, OneShotLivesAsLongAsItsParticlesAndCanPlayAgain) {
    const auto system = Particles("Looping: false, Duration: 0.1, Bursts: [{Count: 5}], Lifetime: 0.5");
    // Emission ends at 0.1, but the burst's particles live until about 0.5: alive at 0.3, gone at
    // 0.6.
    RunSeconds(0.3);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.3);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    RunFrames();
    EXPECT_EQ(system->Particles().size(), 5u);
}

TEST_F(EffectsTest, StopAndClearReachDescendantsAndEmitKeepsToTheLimit) {
    const auto root = Make(R"(
        components: {ParticleSystem: {PlayOnEnable: false, MaxParticles: 8}}
        children: {Sparks: {components: {ParticleSystem: {Rate: 60, Prewarm: true}}}})");
    const auto system = root->GetComponent<ParticleSystem>();
    const auto sparks = root->Find("Sparks")->GetComponent<ParticleSystem>();
    // The test has run no frame yet, so these particles come from Prewarm alone.
    EXPECT_NEAR(sparks->Particles().size(), 60, 3);
    system->Emit(20);
    EXPECT_EQ(system->Particles().size(), 8u);

    system->Stop();
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_FALSE(sparks->Particles().empty());
    // Stop ends emission but leaves living particles, so emptying the system takes Clear as well.
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectsTest, LoopResumesAfterBeingHiddenButNotAfterDeactivation) {
    // With PlayOnEnable off, emission after re-enabling can only be the earlier Play carried on.
    const auto system = Particles("PlayOnEnable: false, Rate: 60");
    system->Play();
    system->SetEnabled(false);
    system->SetEnabled(true);
    EXPECT_TRUE(system->IsEmitting());
    system->Object().SetActive(false);
    system->Object().SetActive(true);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectsTest, ParticlesFollowTheirObjectUnlessTheyAreInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const auto system = Particles(R"(Direction: 90, Spread: 0, Speed: 20, Size: 5, Lifetime: 2,
                                         StartColor: "#ff0", ColorOverLifetime: {0: "#fff", 1: "#0ff"})");
        system->WorldSpace = worldSpace;
        system->GetTransform().SetPosition({20, 20, 0});
        system->GetTransform().SetLocalScale({2, 2, 0});
        system->Emit(1);
        Travel(*system, 60);

        // After one second the particle has risen 20 * 2 to y 60, and is 5 * 2 = 10 wide, so its
        // edge lies 5 from its centre. Only in local space does it share the 60 units of travel.
        // Halfway through its life the gradient is (0.5, 1, 1), which times yellow gives #80ff00.
        const int x = worldSpace ? 20 : 80;
        const Bitmap shot = Screenshot();
        EXPECT_THAT(shot.At(x + 4, 60), IsColor("#80ff00"));
        EXPECT_THAT(shot.At(x + 6, 60), IsColor("#000"));
        system->Object().DestroyNow();
    }
}

TEST_F(EffectsTest, InsideACanvasParticlesTakeTheirPlaceAndFadeWithIt) {
    Make(R"(
        components: {Canvas: {}}
        children:
          Below: {size: 9000, components: {Image: {Color: "#00f"}}}
          Faded:
            components: {CanvasGroup: {Alpha: 0.5}}
            children:
              Sparks: {components: {ParticleSystem: {Bursts: [{Count: 1}], Speed: 0, Size: 9000, StartColor: "#f00"}}}
          Above: {size: 9000, pivot: [0, 0.5], components: {Image: {Color: "#0f0"}}})");
    RunFrames(2);

    const Bitmap shot = Screenshot();
    // Red at half alpha over blue; Above has its pivot on its left edge and so covers only the
    // right half.
    EXPECT_THAT(shot.At(45, 50), IsColor("#800080"));
    EXPECT_THAT(shot.At(55, 50), IsColor("#00ff00"));
}

TEST_F(EffectsTest, SteadyFramesAllocateNothing) {
    if (!bench::AllocationsOfThisThread()) GTEST_SKIP() << "allocations are not counted in this build";
    Make("components: {SpriteRenderer: {Sprite: test/render/square.svg, Material: materials/blur}}");
    Make("components: {TrailRenderer: {}}");
    Particles("Rate: 600, MaxParticles: 50, Speed: 10, Material: materials/additive");
    // Warm-up: about 10 particles a frame reach the limit of 50 well before measuring starts.
    for (int frame = 0; frame < 20; ++frame) RunFrame(FrameSeconds, Engine::Drawing::Draw);

    const std::size_t before = *bench::AllocationsOfThisThread();
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    EXPECT_EQ(bench::AllocationsOfThisThread(), before);
    // Without this, a counter stuck at zero would pass the comparison above.
    EXPECT_GT(before, 0u);
}

TEST_F(EffectsTest, TrailCoversOnlyTheRecentPathOnWhichItEmitted) {
    const auto trail = Make(R"(
        at: [0, 50]
        components: {TrailRenderer: {Seconds: 1, Width: 10, ColorGradient: "#f00"}})")
                           ->GetComponent<TrailRenderer>();
    Travel(*trail, 50);
    trail->Emitting = false;
    Travel(*trail, 20);
    trail->Emitting = true;
    Travel(*trail, 20);

    // The object stands at 90 and the trail keeps 60 frames, so it reaches back to 30, with a gap
    // from 50 to 70 where it did not emit. Half the width is 5, so y 54 is covered and 56 is not.
    const Bitmap shot = Screenshot();
    for (const int x : {31, 48, 72, 89}) EXPECT_THAT(shot.At(x, 54), IsColor("#f00")) << x;
    for (const int x : {28, 52, 69, 91}) EXPECT_THAT(shot.At(x, 50), IsColor("#000")) << x;
    EXPECT_THAT(shot.At(80, 56), IsColor("#000"));

    // As when a pooled object is used again somewhere else.
    trail->SetEnabled(false);
    trail->GetTransform().SetPosition({10, 50, 0});
    trail->SetEnabled(true);
    Travel(*trail, 5);
    // The old stretch from 70 to 90 is still under a second old, so black here means disabling
    // dropped it, and that no segment joins 90 to 10.
    EXPECT_THAT(Screenshot().At(80, 50), IsColor("#000"));
}

}  // namespace
}  // namespace test
