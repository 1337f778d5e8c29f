#include "engine/ui/image.h"
#include "framework/view/windows/window_manager.h"
#include "game/world/bonuses/balloon_bonus_manager.h"
#include "support/game_test.h"

namespace test {
namespace {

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

}  // namespace
}  // namespace test
