/*
 * Plays through a scene and its shop window as a user would, with taps, a drag and a close button,
 * and measures the cost of drawing them. The constructor opens the shop and keeps its list, so
 * each test starts with the window just opened.
 */
#include "bench/allocations.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

// A scene and a window made of content alone. `tavrin-drive --scene test/view/showcase` shows it.
class ShowcaseTest : public TouchTest {
protected:
    ShowcaseTest() {
        RunFrames();
        Tap(_scene->Find("Page/ShopButton"));
        _list = Scenes::FindComponent<ScrollView>();
    }

    Ref<Button> BuyButton(const std::string& row) const {
        return _list->Content().Object().Find(row + "/Buy")->GetComponent<Button>();
    }
    // Reports whether the button's particles are alive right after the tap, which is how an
    // accepted purchase is recognised.
    bool TapBursts(const Ref<Button>& button) {
        Tap(button);
        return button->GetComponentInChildren<ParticleSystem>()->IsAlive();
    }

    Ref<Scene> _scene = Scenes::LoadNow("test/view/showcase");
    Ref<ScrollView> _list;
};

TEST_F(ShowcaseTest, OpensScrollsAndAnswersTaps) {
    RunFrames();
    // Tapped at once after the window was opened, and not answered yet.
    EXPECT_FALSE(TapBursts(BuyButton("Speed")));
    RunSeconds(0.5);
    EXPECT_FALSE(TapBursts(BuyButton("Discount")));
    EXPECT_FALSE(BuyButton("Exchange")->IsReachable());
    EXPECT_TRUE(TapBursts(BuyButton("Nitro")));
    RunSeconds(0.15);
    EXPECT_THAT(Screenshot().At(60, 650), IsColor("#f1e9d2", 12));

    // The drag begins on a buy button, but it scrolls the list and must not count as a tap on
    // Track.
    Drag(BuyButton("Track"), BuyButton("Speed"));
    EXPECT_FALSE(BuyButton("Track")->GetComponentInChildren<ParticleSystem>()->IsAlive());
    RunSeconds(2);
    // After scrolling, the reachable rows have changed: Speed has gone out of reach and Exchange,
    // unreachable before, answers.
    EXPECT_FALSE(BuyButton("Speed")->IsReachable());
    EXPECT_TRUE(TapBursts(BuyButton("Exchange")));
    EXPECT_LE(CountDrawCalls(), 14);

    Tap(Scenes::FindObject("Windows/Canvas/Main/Shop/Panel/CloseButton"));
    RunSeconds(0.5);
    // The reference is empty because closing the shop destroyed its list.
    EXPECT_FALSE(_list);
}

TEST_F(ShowcaseTest, AFrameInWhichNothingChangesAllocatesNothing) {
    if (!bench::AllocationsOfThisThread()) GTEST_SKIP() << "Allocations cannot be counted in this build";
    RunSeconds(1);
    // Drawn frames before the measurement, so that work done only on first drawing is not counted
    // in the one frame compared below.
    for (int frame = 0; frame < 3; ++frame) RunFrame(FrameSeconds, Engine::Drawing::Draw);

    const auto before = bench::AllocationsOfThisThread();
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    EXPECT_EQ(bench::AllocationsOfThisThread(), before);
}

}  // namespace
}  // namespace test
