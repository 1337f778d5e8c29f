#include "engine/ui/canvas_group.h"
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

}  // namespace
}  // namespace test
