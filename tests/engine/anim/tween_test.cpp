/*
 * Runs tweens through frames of chosen length and checks what they leave in one transform and in a
 * string of letters written by callbacks. The fixture's moves are linear, so an expected position
 * follows from the elapsed time by simple proportion. Easing functions and keyed curves are
 * evaluated directly, without an engine.
 */
#include "engine/anim/tween.h"

#include "engine/anim/curve.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "support/engine_test.h"

namespace test {
namespace {

class TweenTest : public EngineTest {
protected:
    // The letters in _notes show both which callbacks ran and in what order.
    Action Note(char letter) {
        return {this, [this, letter] { _notes += letter; }};
    }
    Tween MoveTo(float x, float seconds) { return TweenAnchoredMoveX(_transform, x, seconds).SetEase(Ease::Linear); }
    float X() const { return _transform.AnchoredPosition().x; }

    Ref<SceneObject> _object = SceneObject::Create("Mover");
    Transform& _transform = _object->GetTransform();
    std::string _notes;
};

TEST(EaseTest, MatchesTheStandardCurves) {
    // InOutCubic mirrors its halves: at 0.25 it gives 4 * 0.25^3 = 0.0625, and at 0.75 it gives 1
    // - 0.0625 = 0.9375.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.15f, 1.35355f},
        {Ease::OutExpo, 1, 1},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(EvaluateEase(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST(CurveTest, SortsItsKeysEasesTowardsEachAndHoldsTheEnds) {
    Curve curve;
    // The keys are out of order on purpose. An ease belongs to the stretch that leads to its key:
    // at 2.5 InQuad has covered 0.25 of the way from 4 to 0, which gives 3.
    FromValue(Value::ParseJson(R"({"3 InQuad": 0, "1": 2, "2": 4})"), curve);
    for (const auto& [time, value] : {std::pair{0.0f, 2.0f}, {1.5f, 3.0f}, {2.5f, 3.0f}, {9.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_THROW(FromValue(Value::ParseJson(R"({"1 Wobbly": 0})"), curve), ValueError);
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterTheDelayAndEndsExactly) {
    const Tween tween = MoveTo(0.7f, 0.2f).SetDelay(0.1f).OnStart(Note('s')).OnComplete(Note('c'));
    RunFrame(0.05);
    // Moved during the delay, so the start value must be 100.7. At 0.2 s the tween is half done,
    // at 50.7.
    _transform.SetAnchoredPosition({100.7f, 0});
    RunFrame(0.15);
    EXPECT_NEAR(X(), 50.7f, 1e-3);
    RunFrame(0.3);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(_notes, "sc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndsWithItsTargetEvenWhenACallbackDestroysIt) {
    // The first callback destroys the object that the sequence belongs to, so neither the move nor
    // OnComplete may follow, and later calls on the handle must do nothing.
    const Tween sequence = TweenSequence(*_object)
                               .AppendCallback({this, [this] { _object->DestroyNow(); }})
                               .Append(MoveTo(5, 0.01f))
                               .OnComplete(Note('c'));
    RunFrames(3);
    sequence.Play().Complete(true);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, ALongFrameRunsEveryLoopOfASequenceInOrder) {
    TweenSequence(*this)
        .AppendCallback(Note('a'))
        .Append(MoveTo(10, 0.04f))
        .Join(TweenScale(_transform, 2, 0.02f).OnComplete(Note('b')))
        .Append(MoveTo(30, 0.06f))
        .AppendCallback(Note('c'))
        .SetLoops(3)
        .OnComplete(Note('!'));
    // A loop lasts 0.04 + 0.06 = 0.1 s, as the joined scale runs beside the first move. After 0.22
    // s the third loop is 0.02 s old, halfway from 0 to 10. Its 'b' is due at that very moment, so
    // only seven letters are compared.
    RunFrame(0.22);
    EXPECT_EQ(_notes.substr(0, 7), "abcabca");
    EXPECT_NEAR(X(), 5, 1e-3) << "each loop replays from the first start value";
    RunFrame(0.3);
    EXPECT_EQ(_notes, "abcabcabc!");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, AnEndlessYoyoKeepsItsPhase) {
    MoveTo(100, 0.1f).SetLoops(Tween::Endless, LoopType::Yoyo);
    // In all 0.525 s: five legs of 0.1 s, then a quarter of the sixth, which runs back from 100 to
    // 75.
    for (int i = 0; i < 7; ++i) RunFrame(0.075);
    EXPECT_NEAR(X(), 75, 0.01);
    CompleteTweens(_transform);
    // An endless tween has no end to jump to, so it stays alive.
    EXPECT_EQ(CountTweens(_transform), 1);
}

TEST_F(TweenTest, PlaysBackwardsAfterADelayAndReportsTheRewind) {
    // Without auto-kill the tween outlives Complete and can be played back from 100.
    const Tween tween = MoveTo(100, 0.2f).SetAutoKill(false);
    tween.Complete();
    tween.OnRewind(Note('r')).SetDelay(0.1f).PlayBackwards().SetAutoKill(true);
    // The delay uses up 0.1 s, and the other 0.05 s is a quarter of the way back.
    RunFrame(0.15);
    EXPECT_NEAR(X(), 75, 1e-3);
    tween.Kill(true);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_notes, "r");
}

TEST_F(TweenTest, CompletingASequenceRunsNestedCallbacksOnlyOnRequest) {
    for (const bool nested : {false, true}) {
        // X() + 1 is read while building, so the rounds end at 1 and 2. The count of 1 covers the
        // sequence without its nested move.
        TweenSequence(_transform).Append(MoveTo(X() + 1, 1)).AppendCallback(Note('n')).OnComplete(Note('c')).Pause();
        EXPECT_EQ(CompleteTweens(_transform, nested), 1);
    }
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(_notes, "cnc");
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTimeStandsStill) {
    Time::SetScale(0);
    MoveTo(100, 0.1f);
    TweenScale(_transform, 2, 0.1f).SetRealTime();
    RunFrame(0.2);
    EXPECT_EQ(_transform.LocalScale().x, 2);
    // The scale tween has ended, which leaves just the stalled move to kill.
    EXPECT_EQ(KillTweens(_transform), 1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, PunchesAddUpSwingBothWaysAndLeaveNothingBehind) {
    MoveTo(100, 0.5f);
    for (int i = 0; i < 2; ++i) TweenPunchLocalPosition(_transform, {0, 10, 0}, 1, 6);
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        lowest = std::min(lowest, _transform.LocalPosition().y);
        highest = std::max(highest, _transform.LocalPosition().y);
    }
    // Two punches of 10 add up to about 20, while the move along x goes on undisturbed.
    EXPECT_NEAR(highest, 20, 1);
    EXPECT_LT(lowest, -10);
    EXPECT_NEAR(glm::distance(_transform.LocalPosition(), Vec3(100, 0, 0)), 0, 1e-3);
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndDoesNotHoldUpTheOthers) {
    const Tween broken = TweenProgress(*this, 1, [](float) { throw std::runtime_error("broken setter"); });
    MoveTo(100, 0.01f);
    RunFrames();
    ExpectError("broken setter");
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(X(), 100);
}

}  // namespace
}  // namespace test
