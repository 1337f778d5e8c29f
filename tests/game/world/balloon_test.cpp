/*
 * Runs the game until the balloon sets off, then checks what delays a flight, what ends it and how
 * easily it can be tapped. The waits are measured against the manager's shortest and longest
 * intervals, so they follow those constants when they change.
 */
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"
#include "framework/view/windows/window_manager.h"
#include "game/world/bonuses/balloon_bonus_manager.h"
#include "support/game_test.h"

namespace test {
namespace {

// One second over the longest interval, so a balloon that nothing holds back must have set off
// within it.
constexpr double LongestWait = BalloonBonusManager::MaxInterval + 1;

class BalloonTest : public GameTest {
protected:
    static Ref<SceneObject> Balloon() { return At("Overlay/Balloon")->Find("Flight/BalloonButton"); }
    static bool IsFlying() { return Balloon()->IsActiveInHierarchy(); }
};

TEST_F(BalloonTest, NoneSetsOffBehindAWindow) {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::ClaimCurrency);
    EXPECT_FALSE(RunUntil(IsFlying, LongestWait));
    TavrinGame::WindowMgr()->CloseAllWindowsImmediately();
    // The wait ran out behind the window, so the balloon comes almost at once instead of after a
    // new interval.
    EXPECT_TRUE(RunUntil(IsFlying, 0.1));
}

TEST_F(BalloonTest, AChangeOfModeEndsTheFlightAndTheNextOneFollowsTheNewSkin) {
    ASSERT_TRUE(RunUntil(IsFlying, LongestWait));
    Define("winged",
           "{base: modes/cars/mode, GameModeSkin: {base: modes/cars/skin, FlipBalloonAnim: true, "
           "BalloonHasWings: true}}");
    ChangeMode(Assets::Load<GameModeDefinition>("winged"));
    EXPECT_FALSE(IsFlying());

    ASSERT_TRUE(RunUntil(IsFlying, LongestWait));
    RunSeconds(3);
    EXPECT_GT(Balloon()->GetTransform().Position().x, 0);
    EXPECT_TRUE(Balloon()->Find("Picture/LeftWing")->GetComponent<Image>()->IsVisible());
    Tap(Balloon());
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::Balloon));
    EXPECT_FALSE(IsFlying());
}

// The balloon's own limit of half a second a frame holds, above the engine's: long frames bring it as near as half a
// second each, and never nearer.
TEST_F(BalloonTest, ALongFrameBringsTheBalloonHalfASecondNearer) {
    for (const double frame : {0.5, 2.0, 0.5, 2.0}) {
        Restart();
        RunSeconds(2);
        int frames = 0;
        // The bound on the count ends the loop even if no balloon ever comes.
        for (; !IsFlying() && frames < 4 * LongestWait; ++frames) RunFrame(frame);
        EXPECT_LE(frames * 0.5, LongestWait) << frame;
        // The 2 stands for the seconds run before the counting began. A frame of 2 seconds still
        // counts as 0.5 here.
        EXPECT_GE(frames * 0.5 + 2, BalloonBonusManager::MinInterval) << frame;
    }
}

TEST_F(BalloonTest, StaysInViewLongEnoughForAFingerAndIsLargeEnoughToHit) {
    ASSERT_TRUE(RunUntil(IsFlying, LongestWait));
    constexpr double Step = 0.5;
    double inView = 0;
    float narrowest = Screen::Size().x;
    while (IsFlying() && inView < 60) {
        const Rect bounds = ScreenBounds(Balloon()->GetTransform());
        // Only moments with the whole width on the screen count. At half a second each, the 16
        // seconds asked for below take 32 of them.
        if (bounds.Min().x >= 0 && bounds.Max().x <= Screen::Size().x) {
            inView += Step;
            narrowest = std::min(narrowest, bounds.Width);
        }
        RunSeconds(Step);
    }
    EXPECT_GE(inView, 16);
    // Scaled to a screen 1080 wide: on one of 540, a balloon 60 pixels wide gives 120 and just
    // passes.
    EXPECT_GE(narrowest / Screen::Size().x * 1080, 120);
}

}  // namespace
}  // namespace test
