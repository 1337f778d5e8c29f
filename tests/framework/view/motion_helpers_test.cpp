/*
 * Steps tweens, fades and a particle routine through simulated time and checks them midway and
 * after their end. The targets are moved, destroyed or hidden while the motion is under way.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/helpers/tween_helpers.h"
#include "framework/view/helpers/ui_helpers.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;

class MotionHelpersTest : public EngineTest {
protected:
    Ref<Transform> _mover = Make("name: Mover")->GetTransform();
    Ref<Transform> _target = Make("{at: [10, 0], scale: 2}")->GetTransform();
};

TEST_F(MotionHelpersTest, AMoveEndsOnItsTargetWhereverThatHasGone) {
    for (const Ease ease : {Ease::Linear, Ease::OutBack}) {
        TweenMoveTo(*_mover, *_target, {0, 1, 0}, 1).SetEase(ease);
        RunSeconds(0.8);
        // Moved with a fifth of the time to go, so an end point fixed at the start would miss by
        // 20.
        _target->SetPosition(_target->Position() + Vec3(0, 20, 0));
        RunSeconds(0.3);
        // The offset is in the target's own space, where a scale of 2 turns 1 into 2.
        EXPECT_LT(glm::distance(_mover->Position(), _target->Position() + Vec3(0, 2, 0)), 1e-4);
    }
}

TEST_F(MotionHelpersTest, AParabolaBulgesByItsAmplitudeAndOutlivesItsTarget) {
    TweenMoveParabola(*_mover, *_target, Vec3(0), {0, 0, 1}, 2, 0.5f).SetEase(Ease::Linear);
    RunFrame(0.25);
    // Half way along x, the bulge is at its full 2. It points along travel cross axis, and x cross
    // z is -y.
    EXPECT_LT(glm::distance(_mover->Position(), Vec3(5, -2, 0)), 1e-3);
    _target->Object().DestroyNow();
    RunSeconds(0.3);
    // The last known position of the target still serves as the end.
    EXPECT_EQ(_mover->Position(), Vec3(10, 0, 0));
}

TEST_F(MotionHelpersTest, HidingAGroupEndsItsFadeAndADelayedFadeTakesTouchesOnlyOnceItStarts) {
    const Ref<CanvasGroup> group = Make("components: {CanvasGroup: {Alpha: 0}}")->GetComponent<CanvasGroup>();
    SetVisible(*group, true, 1, Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(group->Alpha, 0.5, 0.02);
    SetVisible(*group, false);
    TweenVisible(*group, true, 1, Ease::Linear).SetDelay(1);
    RunSeconds(0.9);
    // The first fade, left running, would be near full by now.
    EXPECT_EQ(group->Alpha, 0);
    EXPECT_FALSE(group->Interactable || group->BlocksRaycasts);
    RunSeconds(0.2);
    EXPECT_TRUE(group->Interactable && group->BlocksRaycasts);
}

TEST_F(MotionHelpersTest, ParticlesAreSpreadOverTheTime) {
    // The lifetime exceeds the whole test, so no particle dies and the count equals the number
    // emitted.
    const auto system = Make("components: {ParticleSystem: {Lifetime: 9}}")->GetComponent<ParticleSystem>();
    system->StartRoutine(EmitParticlesOverTime(system, 10, 1));
    EXPECT_EQ(system->Particles().size(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(system->Particles().size(), 5);
    RunSeconds(2);
    EXPECT_EQ(system->Particles().size(), 10);
}

}  // namespace
}  // namespace test
