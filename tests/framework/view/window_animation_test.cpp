/*
 * Advances engine time over window animations and tween groups and reads the animated values back
 * from the scene. The first fixture builds one object from YAML, starts its opening or closing,
 * and counts the ends through a shared callback; its tests compare alpha, position, rotation or
 * colour with values worked out from the tween's settings. The second drives a TweenGroup
 * directly, without a window controller. Time adds up across RunSeconds calls, so an expected
 * value depends on the waits before it.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/view/animation/tween_group.h"
#include "framework/view/animation/window_animation_controller.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;

class WindowAnimationTest : public EngineTest {
protected:
    // Fetches the controller by its abstract type, so the same tests take a
    // WindowAnimationPresetsController or a WindowAnimationController. The CanvasGroup is put in
    // for every caller because AlphaAfter reads it from the controller's own object.
    void Load(const std::string& components) {
        _animation =
            Make("components: {CanvasGroup: {}, " + components + "}")->GetComponent<AWindowAnimationController>();
    }
    // Runs time before reading, so successive calls continue one timeline: 0.4 and then 0.3 reads
    // the alpha at 0.7 s.
    float AlphaAfter(double seconds) {
        RunSeconds(seconds);
        return _animation->GetComponent<CanvasGroup>()->Alpha;
    }

    Ref<AWindowAnimationController> _animation;
    int _finished = 0;
    Action _count{this, [this] { ++_finished; }};
};

TEST_F(WindowAnimationTest, TheTimeScaleStretchesDelayAndLengthButNotTheReverseDelay) {
    Load(R"(WindowAnimationPresetsController: {Content: ., TimeScale: 2, OpenAnimationFramesDelay: 0,
        OpenAnimationPreset: {Content: [{type: TweenCanvasGroupAnimation, Duration: {Min: 0.2, Max: 0.5},
                                         ReverseDelay: 0.1, OpenCurve: {0: 0, 1: 1}}]}})");
    // Duration holds a start and an end time, and TimeScale doubles both: the fade runs from 0.4 s
    // to 1.0 s. At 0.7 s alpha is (0.7 - 0.4) / 0.6 = 0.5, and at 1.05 s the fade has ended.
    _animation->StartOpenAnimation(_count);
    EXPECT_NEAR(AlphaAfter(0.4), 0, 0.03);
    EXPECT_NEAR(AlphaAfter(0.3), 0.5, 0.03);
    EXPECT_EQ(AlphaAfter(0.35), 1);
    EXPECT_EQ(_finished, 1);

    // Closing waits the plain 0.1 s, not 0.2 s, and then takes the scaled 0.6 s: at 0.4 s half is
    // left, and at 0.75 s, past the end at 0.7 s, alpha is 0.
    _animation->StartCloseAnimation(_count);
    EXPECT_NEAR(AlphaAfter(0.1), 1, 0.03);
    EXPECT_NEAR(AlphaAfter(0.3), 0.5, 0.03);
    EXPECT_EQ(AlphaAfter(0.35), 0);
    EXPECT_EQ(_finished, 2);
}

TEST_F(WindowAnimationTest, WithNothingToPlayItFinishesInsideTheCall) {
    for (const char* components : {"WindowAnimationPresetsController: {}", "WindowAnimationController: {}",
                                   "WindowAnimationBridge: {}, WindowAnimationController: {AnimationSegments: [.], "
                                   "OpenAnimationFramesDelay: 0}"}) {
        SCOPED_TRACE(components);
        _finished = 0;
        Load(components);
        // The opening reports through the signal, the closing through its argument. No time is
        // run, so a count of 2 shows that both ended within their calls. Load makes a new object
        // each round, so subscriptions do not pile up.
        _animation->OnOpenAnimationFinishedSignal.Add(_count);
        _animation->StartOpenAnimation();
        EXPECT_TRUE(_animation->IsOpened());
        _animation->StartCloseAnimation(_count);
        EXPECT_EQ(_finished, 2);
    }
}

TEST_F(WindowAnimationTest, EachKindOfTweenRunsFromItsStartToItsEndAndBackOnClosing) {
    struct Case {
        const char* Tween;
        std::function<float(SceneObject&)> Read;
        float Start, End;
    };
    const std::vector<Case> cases = {
        {"{type: TweenTranslateAnimation, StartState: [-300, 0, 0], EndState: [100, 0, 0]}",
         [](SceneObject& o) { return o.GetTransform().LocalPosition().x; }, -300, 100},
        {"{type: TweenRotateAnimation, StartState: [0, 0, 0], EndState: [0, 0, 90]}",
         [](SceneObject& o) { return o.GetTransform().LocalEulerAngles().z; }, 0, 90},
        {"{type: TweenGraphicAlphaAnimation, StartAlpha: 0.2, EndAlpha: 0.8}",
         [](SceneObject& o) { return o.GetComponent<Image>()->GetColor().A; }, 0.2f, 0.8f},
        {"{type: TweenCanvasGroupAnimation, StartAlpha: 1, EndAlpha: 0}",
         [](SceneObject& o) { return o.GetComponent<CanvasGroup>()->Alpha; }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tween);
        _finished = 0;
        // The tween goes in as a format argument, so its braces need no doubling; replace(1, 0,
        // ...) inserts the shared duration and linear curve just after its opening brace.
        Load(
            fmt::format(R"(Image: {{}}, WindowAnimationPresetsController: {{Content: ., OpenAnimationFramesDelay: 0,
            OpenAnimationPreset: {{Content: [{}]}}}})",
                        std::string(c.Tween).replace(1, 0, "Duration: {Min: 0, Max: 0.4}, OpenCurve: {0: 0, 1: 1}, ")));
        SceneObject& target = _animation->Object();
        _animation->StartOpenAnimation(_count);
        RunSeconds(0.2);
        // Halfway through its 0.4 s a linear tween stands at the mean: -100 for the translation,
        // give or take 6% of its range of 400, which is 24. abs keeps the tolerance positive for
        // the fade from 1 to 0.
        EXPECT_NEAR(c.Read(target), (c.Start + c.End) / 2, std::abs(c.End - c.Start) * 0.06f);
        RunSeconds(0.3);
        EXPECT_NEAR(c.Read(target), c.End, 1e-3f);
        _animation->StartCloseAnimation(_count);
        RunSeconds(0.5);
        EXPECT_NEAR(c.Read(target), c.Start, 1e-3f);
        EXPECT_EQ(_finished, 2);
    }
}

class TweenGroupTest : public EngineTest {
protected:
    // Evenly over `seconds`, from x 0 to 100 or from scale 1 to 2.
    template <class T>
    static std::shared_ptr<ATweenAnimation> Linear(float seconds, Vec3 start, Vec3 end) {
        const auto animation = std::make_shared<T>();
        animation->Duration = {0, seconds};
        animation->OpenEase = Ease::Linear;
        animation->StartState = start;
        animation->EndState = end;
        return animation;
    }
    float X() const { return _target->GetTransform().LocalPosition().x; }
    float Scale() const { return _target->GetTransform().LocalScale().x; }

    Ref<SceneObject> _target = SceneObject::Create("Target");
    // The null between the tweens shows in each run that empty entries are passed over. The
    // unequal lengths, 0.2 s and 0.5 s, leave a stretch in which one tween has arrived and the
    // other still moves.
    const TweenAnimations _animations = {Linear<TweenTranslateAnimation>(0.2f, {0, 0, 0}, {100, 0, 0}), nullptr,
                                         Linear<TweenScaleAnimation>(0.5f, Vec3(1), Vec3(2))};
    TweenGroup _group;
    int _finished = 0;
};

TEST_F(TweenGroupTest, EndsAsOneWhenItsLastTweenArrivesAndMayBePlayedAgainFromItsSignal) {
    // The first end plays the group backwards at once.
    _group.OnFinished.Add(this, [this] {
        // The count goes up before Play, and the check for 0 keeps the second end from starting a
        // third run.
        if (_finished++ == 0) _group.Play(_animations, _target, false);
    });
    _group.Play(_animations, _target, true);
    RunSeconds(0.3);
    EXPECT_EQ(std::tuple(X(), _finished, _group.IsPlaying()), std::tuple(100.0f, 0, true));
    ASSERT_TRUE(RunUntil([this] { return _finished == 1; }, 0.25));
    EXPECT_EQ(std::tuple(X(), Scale(), _group.IsPlaying()), std::tuple(100.0f, 2.0f, true));
    // Backwards, the translation starts at once instead of waiting for its mirrored place in the
    // 0.5 s: after 0.3 s it is already at 0, while the scale is still near 1.4.
    RunSeconds(0.3);
    EXPECT_EQ(X(), 0);
    EXPECT_GT(Scale(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(std::tuple(Scale(), _finished, _group.IsPlaying()), std::tuple(1.0f, 2, false));

    for (const TweenAnimations& nothing : {TweenAnimations{}, TweenAnimations{nullptr}}) {
        _group.Play(nothing, _target, true);
        EXPECT_FALSE(_group.IsPlaying());
    }
    _group.Play(_animations, nullptr, true);
    TweenGroup::ShowState(_animations, nullptr, true);
    EXPECT_FALSE(_group.IsPlaying());
}

TEST_F(TweenGroupTest, StopLeavesEachTweenWhereItStandsAndFinishWhereItWasHeadingAndNeitherSignals) {
    _group.OnFinished.Add(this, [this] { ++_finished; });
    for (const bool forwards : {true, false}) {
        for (const bool finish : {false, true}) {
            SCOPED_TRACE(fmt::format("forwards {} finish {}", forwards, finish));
            // Puts both tweens at the end they are about to leave, since the round before left
            // them elsewhere.
            TweenGroup::ShowState(_animations, _target, !forwards);
            _group.Play(_animations, _target, forwards);
            RunSeconds(0.1);
            finish ? _group.Finish() : _group.Stop();
            const std::pair where{X(), Scale()};
            if (finish) {
                EXPECT_EQ(where, forwards ? std::pair(100.0f, 2.0f) : std::pair(0.0f, 1.0f));
            } else {
                EXPECT_TRUE(where.first > 0 && where.first < 100) << where.first;
                EXPECT_TRUE(where.second > 1 && where.second < 2) << where.second;
            }
            EXPECT_FALSE(_group.IsPlaying());
            // Longer than the longest tween, so one that was still running after Stop or Finish
            // would move the target or raise the signal by now.
            RunSeconds(0.6);
            EXPECT_EQ(std::pair(X(), Scale()), where);
            EXPECT_EQ(_finished, 0);
        }
    }
}

}  // namespace
}  // namespace test
