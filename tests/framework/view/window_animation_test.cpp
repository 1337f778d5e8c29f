#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/view/animation/window_animation_controller.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;

class WindowAnimationTest : public EngineTest {
protected:
    void Load(const std::string& components) {
        _animation =
            Make("components: {CanvasGroup: {}, " + components + "}")->GetComponent<AWindowAnimationController>();
    }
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
    _animation->StartOpenAnimation(_count);
    EXPECT_NEAR(AlphaAfter(0.4), 0, 0.03);
    EXPECT_NEAR(AlphaAfter(0.3), 0.5, 0.03);
    EXPECT_EQ(AlphaAfter(0.35), 1);
    EXPECT_EQ(_finished, 1);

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
        Load(
            fmt::format(R"(Image: {{}}, WindowAnimationPresetsController: {{Content: ., OpenAnimationFramesDelay: 0,
            OpenAnimationPreset: {{Content: [{}]}}}})",
                        std::string(c.Tween).replace(1, 0, "Duration: {Min: 0, Max: 0.4}, OpenCurve: {0: 0, 1: 1}, ")));
        SceneObject& target = _animation->Object();
        _animation->StartOpenAnimation(_count);
        RunSeconds(0.2);
        EXPECT_NEAR(c.Read(target), (c.Start + c.End) / 2, std::abs(c.End - c.Start) * 0.06f);
        RunSeconds(0.3);
        EXPECT_NEAR(c.Read(target), c.End, 1e-3f);
        _animation->StartCloseAnimation(_count);
        RunSeconds(0.5);
        EXPECT_NEAR(c.Read(target), c.Start, 1e-3f);
        EXPECT_EQ(_finished, 2);
    }
}

}  // namespace
}  // namespace test
