/*
 * Tests visual components by building small objects from YAML, stepping frames and reading
 * sprites, materials, positions or particles. Frame lengths are chosen so that samples fall
 * between changes, or tolerances absorb a frame or two. The animation tests share a fixture that
 * keeps the current player and counts its completion signals.
 */
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "fx/animation/animation_basic.h"
#include "fx/visuals/points_move.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using VisualsTest = EngineTest;

TEST_F(VisualsTest, ASpriteSheetLoopsStopsOrClearsAtItsEnd) {
    // Letters show the sprite at 0.11, 0.17, 0.23, 0.29 and 0.35 s, with 0.1 s for each picture: b
    // from 0.1, a again from 0.2, b from 0.3. A dash means no sprite. The negative start frame
    // gives the same result as starting at the first.
    const std::pair<const char*, const char*> cases[] = {
        {"", "bbaab"},
        {"_Loop: false", "bbbbb"},
        {"_Loop: false, _EndFrameDisable: true", "bb---"},
        {"_StartFrame: -2, _Loop: false, _EndFrameDisable: true, AutoStart: false", "bb---"},
    };
    // Sprites are compared by identity, which relies on the loader returning the same object for
    // the same path.
    const auto first = Assets::Load<Sprite>("test/fx/swatch.svg");
    for (const auto& [fields, expected] : cases) {
        const auto image = Make(fmt::format("components: {{Image: {{}}, fx.SpriteSheet: {{_Fps: 10, m_Sprites: "
                                            "[test/fx/swatch.svg, test/fx/stripes.svg], {}}}}}",
                                            fields))
                               ->GetComponent<Image>();
        RunFrame(0.05);
        std::string shown;
        for (int frame = 0; frame < 5; ++frame) {
            RunFrame(0.06);
            shown += !image->GetSprite() ? '-' : image->GetSprite() == first ? 'a' : 'b';
        }
        EXPECT_EQ(shown, expected) << fields;
    }
}

TEST_F(VisualsTest, ScrollingJumpsBackAtTheEdgeOfItsZone) {
    const auto image =
        Make("components: {Image: {}, fx.InfiniteMove: {_OffsetXSpeed: 2, _OffsetYSpeed: 2, ZoneX: [1, 0.1]}}")
            ->GetComponent<Image>();
    for (int frame = 0; frame < 3; ++frame) RunFrame(0.25);
    // The vector holds tiling in x and y and offset in z and w. After 0.75 s at speed 2 both
    // offsets would be 1.5; y is, while x has passed the edge at 1 and gone back to 0.1.
    EXPECT_EQ(image->GetMaterial()->GetVector("_MainTex_ST"), Vec4(1, 1, 0.1f, 1.5f));
}

TEST_F(VisualsTest, PointsAreVisitedInOrderAndAStartOnTheLastOneStaysThere) {
    const auto walker = [this](const char* fields) {
        return Make(fmt::format("children: {{A: {{}}, B: {{at: [50, 0]}}, C: {{at: [50, 50]}}, Walker: {{components: "
                                "{{fx.PointsMove: {{_Speed: 600, _Positions: [A, B, C], {}}}}}}}}}",
                                fields))
            ->GetComponentInChildren<fx::PointsMove>();
    };
    const auto fromFirst = walker("");
    const auto fromLast = walker("_IndexStart: 2, _FistPositionSet: true");
    // The turns are the steps between points. The first is zero because the walker already stands
    // on A, then come B - A and C - B.
    std::vector<Vec3> turns;
    fromFirst->DIRECTION_CHANGE.Add(this, [&](fx::PointsMove&, Vec3 way) { turns.push_back(way); });
    RunSeconds(1);
    EXPECT_THAT(turns, ElementsAre(Vec3(0), Vec3(50, 0, 0), Vec3(0, 50, 0)));
    // Arrival is accepted slightly short of the point, hence the tolerance. The walker that starts
    // on C never travels, so its position is compared exactly.
    EXPECT_NEAR(fromFirst->GetTransform().Position().y, 50, 1);
    EXPECT_EQ(fromLast->GetTransform().Position(), Vec3(50, 50, 0));
}

TEST_F(VisualsTest, AGridIsCentredAndHasAtLeastOneColumn) {
    // Skip takes no place, so D is the fourth item. Three columns centred 10 apart start at -10,
    // and D opens the second row at (-10, -10). Zero columns act as one, which puts D in the
    // fourth row at y = -30.
    for (const auto& [columns, fourth] : {std::pair{3, Vec3(-10, -10, 0)}, {0, Vec3(0, -30, 0)}}) {
        const Ref<SceneObject> grid = Make(fmt::format(
            "{{children: {{A: {{}}, Skip: {{}}, B: {{}}, C: {{}}, D: {{}}}}, components: {{fx.AlignHelper: {{_Enabled: "
            "true, "
            "_CenterX: true, _ItemsWidth: {}, _SpaceWidth: 10, _SpaceHeight: -10, _IgnoreListTransforms: [Skip]}}}}}}",
            columns));
        RunFrames();
        EXPECT_EQ(grid->Find("D")->GetTransform().LocalPosition(), fourth);
    }
}

TEST_F(VisualsTest, StarsAppearSixFramesApart) {
    const auto stars = Make(R"({components: {fx.StarAnimation: {sprites: [A, B]}},
        children: {A: {components: {SpriteRenderer: {}}}, B: {components: {SpriteRenderer: {}}}}})")
                           ->GetComponentsInChildren<SpriteRenderer>();
    // Each star adds six frames to the wait: off after the fifth, on after the sixth. The next
    // star is counted from there.
    for (const Ref<SpriteRenderer>& star : stars) {
        RunFrames(5);
        EXPECT_FALSE(star->IsEnabled());
        RunFrames();
        EXPECT_TRUE(star->IsEnabled());
    }
}

TEST_F(VisualsTest, AFlatSeaKeepsItsColoursAndFinishedParticlesGo) {
    // The long lifetime keeps the sea's particles alive through both waits below. With a height
    // scale of 0 the colour must still come from inside the gradient.
    const auto sea =
        Make(R"(components: {ParticleSystem: {Lifetime: 99}, fx.ParticleSea: {_ParticleSystem: ., heightScale: 0,
        colorGradient: {0: "#000", 1: "#fff"}}})")
            ->GetComponent<ParticleSystem>();
    const std::string burst = R"(components: {ParticleSystem: {Looping: false, Duration: 0.1, Lifetime: 0.2,
        Bursts: [{Count: 1}]}, fx.ParticleSystemAdvanced: {_Texture: test/fx/stripes.svg}})";
    const auto one = Make(burst)->GetComponent<ParticleSystem>();
    // Two systems with the same texture share one material, so changing it through one shows on
    // the other.
    EXPECT_EQ(one->Material, Make(burst)->GetComponent<ParticleSystem>()->Material);
    RunSeconds(0.15);
    // Emission ended at 0.1 s, but the particle lives for 0.2 s. The object must stay until the
    // particle is gone, then disappear by 0.3 s.
    EXPECT_TRUE(one);
    RunSeconds(0.15);
    EXPECT_FALSE(one);
    ASSERT_EQ(sea->Particles().size(), 625u);
    // Passes from 0.01 to 0.99, so pure black, pure white and a value that is not a number all
    // fail.
    EXPECT_NEAR(sea->Particles()[300].StartColor.R, 0.5f, 0.49f);
}

class AnimationBasicTest : public EngineTest {
protected:
    // The player starts by itself and moves x from 10 to 110 in one second, so x is 10 + 100 *
    // time. The listener is attached after creation and would miss a completion signalled during
    // it.
    void Play(const std::string& fields) {
        _player = Make(
                      "components: {fx.AnimationBasic: {_AutoPlayIntex: Index, Animations: [{Tracks: {at.x: {0: 10, 1: "
                      "110}}}], " +
                      fields + "}}")
                      ->GetComponent<fx::AnimationBasic>();
        _player->SIGNAL_ANIMATION_COMPLETED.Add(this, [this] { ++_completions; });
    }
    float X() const { return _player->GetTransform().AnchoredPosition().x; }

    Ref<fx::AnimationBasic> _player;
    int _completions = 0;
};

TEST_F(AnimationBasicTest, EndsOnceInTheLastPoseOrTheFirst) {
    for (const auto& [fields, x] : {std::pair{"", 110}, {"OnComepleteAnimationDefault: true", 10}}) {
        Play(fields);
        RunSeconds(2.5);
        EXPECT_EQ(X(), x);
        // Reading the count also resets it, so the second round starts from zero.
        EXPECT_EQ(std::exchange(_completions, 0), 1);
        // The helper component that plays the clip must be removed once the clip ends.
        EXPECT_FALSE(_player->GetComponent<fx::ClipPlayback>());
    }
}

TEST_F(AnimationBasicTest, ALoopResumesAfterBeingHiddenAndCompletesOnlyWhenStopped) {
    Play("_WrapMode: Loop");
    RunSeconds(1.5);
    _player->Object().SetActive(false);
    RunSeconds(0.3);
    _player->Object().SetActive(true);
    RunFrames();
    // 1.5 s is halfway through the second pass, so x is 60. If the hidden 0.3 s counted, x would
    // be near 90.
    EXPECT_NEAR(X(), 60, 4);
    EXPECT_EQ(_completions, 0);
    _player->StopCurrentAnimation();
    RunFrames();
    // Stopping a loop jumps to the last pose and sends the one completion signal.
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(_completions, 1);
}

TEST_F(AnimationBasicTest, PlaysAgainAfterAStopInTheFirstPose) {
    Play("OnComepleteAnimationDefault: true");
    RunSeconds(0.3);
    _player->StopCurrentAnimation();
    RunFrames(2);
    EXPECT_EQ(X(), 10);
    _player->PlayOnIndex();
    RunSeconds(0.5);
    // The new run starts from the beginning. Going on from the stop at 0.3 s would give about 90.
    EXPECT_NEAR(X(), 60, 4);
}

}  // namespace
}  // namespace test
