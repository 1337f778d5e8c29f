/*
 * Builds progress bars from YAML and checks the fills, colours and text that they produce over
 * simulated time. MakeBar attaches one controller to an object with two images and both views, and
 * stores the images in the fixture, so Fills() reads the bar made last. Glides run on a sequencer,
 * which is why the tests that expect movement call AddSequencer first and then step time with
 * RunSeconds.
 */
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/sequences/sequencer.h"
#include "framework/view/progress/animated_progress_bar.h"
#include "framework/view/progress/delta_progress_bar.h"
#include "framework/view/progress/progress_bar_percentage_display.h"
#include "support/framework_test.h"

namespace test {
namespace {

class ProgressBarsTest : public FrameworkTest {
protected:
    // Every bar gets both views, to use the one that it can.
    template <class Bar>
    Ref<Bar> MakeBar(const std::string& decorator = "") {
        // The type name of Bar becomes a component key of this YAML, and `decorator` is appended
        // as one further entry of the same mapping, so it has to be a single "Name: {...}" line.
        const Ref<SceneObject> object = Make(R"(
            children:
              Delta: {components: {Image: {}}}
              Main: {components: {Image: {}}}
            components:
              Text: {}
              BasicProgressBarView: {FillImage: Main}
              DeltaProgressBarView: {MainFillImage: Main, DeltaFillImage: Delta}
              )" + ReadableName(typeid(Bar)) +
                                             R"(: {ProgressBarView: .}
              )" + decorator);
        _main = object->Find("Main")->GetComponent<Image>();
        _delta = object->Find("Delta")->GetComponent<Image>();
        return object->GetComponent<Bar>();
    }

    void AddSequencer() {
        Make<RegisterISequencer>();
        RunFrames();
    }

    // The main fill comes first and the delta fill second; the delta test indexes the pair with a
    // bool.
    Vec2 Fills() const { return {_main->FillAmount(), _delta->FillAmount()}; }

    Ref<Image> _main;
    Ref<Image> _delta;
};

TEST_F(ProgressBarsTest, ABasicBarClampsAndIsColouredByTheSquareOfItsFullness) {
    const auto bar = MakeBar<BasicProgressBarController>("ProgressBarGradientColorController: {}");
    // An untouched bar is full and so pure green. At 0.5 the square is 0.25, which gives green
    // 0.25 and red 1 - 0.25 = 0.75.
    EXPECT_EQ(_main->GetColor(), (Color{0, 1, 0, 1}));
    bar->SetProgress(0.5f);
    EXPECT_EQ(_main->FillAmount(), 0.5f);
    EXPECT_EQ(_main->GetColor(), (Color{0.75f, 0.25f, 0, 1}));
    bar->SetProgress(-0.2f);
    EXPECT_EQ(bar->Progress(), 0);
    // Without Constrain the value passes unclamped: 1.5 stays 1.5, while -0.2 became 0 before.
    bar->Constrain = false;
    bar->SetProgress(1.5f);
    EXPECT_EQ(bar->Progress(), 1.5f);
}

TEST_F(ProgressBarsTest, AnAnimatedBarMovesOnlyWithASequencerAndAJumpEndsItsGlide) {
    const auto bar = MakeBar<AnimatedProgressBarController>();
    bar->SetProgress(0.5f);
    RunSeconds(2);
    // The fill is still at its initial 1 although two seconds have passed, since no sequencer is
    // registered yet.
    EXPECT_EQ(_main->FillAmount(), 1);

    AddSequencer();
    bar->SetProgress(0);
    RunSeconds(0.5);
    EXPECT_NEAR(_main->FillAmount(), 0.25, 0.03);
    bar->JumpToProgress(0.9f);
    RunSeconds(2);
    EXPECT_EQ(_main->FillAmount(), 0.9f);

    bar->SetProgress(0);
    RunSeconds(0.1);
    // The glide towards 0 is still running when its object goes. There is nothing to expect
    // afterwards; getting through the next two seconds is the check.
    bar->Object().Destroy();
    RunSeconds(2);
}

TEST_F(ProgressBarsTest, ADeltaBarShowsBothValuesAndThenClosesTheGap) {
    AddSequencer();
    const auto bar = MakeBar<DeltaProgressBarController>("DeltaProgressBarColorController: {}");
    for (const auto& [from, to] : {std::pair(0.2f, 0.8f), std::pair(0.8f, 0.2f)}) {
        bar->SetProgressFromTo(from, to);
        RunSeconds(0.15);
        // During the delay the main fill shows the smaller value and the delta fill the larger,
        // whichever way the bar moves.
        EXPECT_EQ(Fills(), Vec2(0.2f, 0.8f));
        EXPECT_EQ(_delta->GetColor().R, to < from ? 1 : 0);
        RunSeconds(0.55);
        // A gain (index 0) moves the main fill up to the delta, a loss (index 1) moves the delta
        // down to the main. For 0.2 to 0.8 the moving fill is near 0.65, for 0.8 to 0.2 near 0.35;
        // the other one already stands at `to`.
        EXPECT_NEAR(Fills()[to < from], Lerp(from, to, 0.75f), 0.03);
        EXPECT_EQ(Fills()[to > from], to);
        RunSeconds(0.6);
        EXPECT_EQ(Fills(), Vec2(to));
    }
}

TEST_F(ProgressBarsTest, EachChangeOfADeltaBarWaitsTheWholeDelayAgain) {
    AddSequencer();
    const auto bar = MakeBar<DeltaProgressBarController>();
    bar->SetProgressFromTo(0, 0.5f);
    RunSeconds(0.15);
    bar->EndAnimation();
    bar->SetProgress(0.7f);
    RunSeconds(0.15);
    // 0.3 seconds after the first change the main fill has not moved, because the second change
    // began a wait of its own.
    EXPECT_EQ(Fills(), Vec2(0, 0.7f));
    RunSeconds(1.2);
    EXPECT_EQ(Fills(), Vec2(0.7f));
}

TEST_F(ProgressBarsTest, ADeltaBarThatIsStoppedStaysWhereItIs) {
    AddSequencer();
    const std::function<void(DeltaProgressBarController&)> stops[] = {
        [](auto& bar) { bar.EndAnimation(); },
        [](auto& bar) { bar.SetAnimate(false); },
        [](auto& bar) { bar.SetStaticProgress(0.1f); },
        [](auto& bar) { bar.JumpToProgress(0.1f); },
        [](auto& bar) { bar.SetProgress(bar.DisplayedProgress() + 0.005f); },
    };
    for (const auto& stop : stops) {
        const auto bar = MakeBar<DeltaProgressBarController>();
        bar->SetProgressFromTo(0, 1);
        RunSeconds(0.5);
        stop(*bar);
        // Read after the stop, because a jump or a static value may itself move the fills. What
        // counts is that nothing moves from here on.
        const Vec2 stopped = Fills();
        RunSeconds(2);
        EXPECT_EQ(Fills(), stopped) << &stop - stops;
    }
}

TEST_F(ProgressBarsTest, ThePercentageCountsUpWhileItIsShown) {
    AddSequencer();
    const auto bar =
        MakeBar<DeltaProgressBarController>("ProgressBarPercentageDisplay: {ProgressBarController: ., ValueText: .}");
    const auto display = bar->GetComponent<ProgressBarPercentageDisplay>();
    // A reference to the label's own string, so it follows later changes of the text.
    const std::string& shown = display->ValueText->GetText();
    bar->JumpToProgress(0.125f);
    display->OnShowView(nullptr);
    // 12.5 percent is rounded up to 13.
    EXPECT_EQ(shown, "13%");

    bar->SetProgress(0.9f);
    RunSeconds(0.1);
    // std::stoi stops at the percent sign.
    EXPECT_NEAR(std::stoi(shown), 34, 3);
    RunSeconds(2);
    EXPECT_EQ(shown, "90%");

    display->OnHideView(nullptr);
    bar->SetProgress(0);
    RunSeconds(2);
    EXPECT_EQ(shown, "90%");
}

}  // namespace
}  // namespace test
