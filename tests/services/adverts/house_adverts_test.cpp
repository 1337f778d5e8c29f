/*
 * Runs the game with its own adverts and follows them by game time: tests ask the ads service for
 * an interstitial or a video, let seconds pass and look at the scene objects under "Adverts" to
 * see what is on screen. Signals from the service tell how an advert ended. The banner takes
 * another path, through BannerDisplayManager, and depends on the unlocked unit level, on open
 * windows and on the saved entitlement.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/adverts/banner_display_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "services/adverts/ads.h"
#include "support/game_test.h"

namespace test {
namespace {

using testing::ElementsAre;

class HouseAdvertsTest : public GameTest {
protected:
    // An offer would pop up over the banner once the tenth unit is unlocked.
    bool BringsOffersAndChests() const override { return false; }

    static IAds& Ads() { return *AGame::Service<IAds>(); }
    static bool AdvertPlays() { return At("Adverts/Advert")->IsActiveInHierarchy(); }
    static bool BannerShows() { return At("Adverts/Banner/Strip")->IsActiveInHierarchy(); }

    // Reaching level 10 is the condition; the banner is then asked for directly, and the second
    // gives it time to appear. A test that expects no banner makes the same call, so that its
    // absence means something.
    void UnlockBanner() {
        CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(10);
        At("Adverts")->GetComponent<BannerDisplayManager>()->TryShowBanner();
        RunSeconds(1);
    }
};

TEST_F(HouseAdvertsTest, AnInterstitialLoadsSoonAfterTheStartPlaysAndIsReplaced) {
    int closings = 0;
    Ads().OnInterstitialClosedSignal.Add(this, [&] { ++closings; });
    EXPECT_FALSE(Ads().ShowInterstitialIfReady("test"));
    RunSeconds(6);

    ASSERT_TRUE(Ads().ShowInterstitialIfReady("test"));
    // The advert still plays after 4.5 seconds and is gone after 6 without a touch, so it closes
    // by itself in between.
    RunSeconds(4.5);
    EXPECT_TRUE(AdvertPlays());
    RunSeconds(1.5);
    EXPECT_FALSE(AdvertPlays());
    EXPECT_EQ(closings, 1);
    // The next one has been loaded by now, with no further request.
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

// A video may be given up at once, with its reward; an interstitial only once its dial has run down.
TEST_F(HouseAdvertsTest, AnInterstitialsCloseButtonAndBackKeyComeAfterItsCountdownAndAVideosAtOnce) {
    const auto closeShows = [] { return At("Adverts/Advert/Screen/CloseButton")->IsActiveInHierarchy(); };
    const auto dialShows = [] { return At("Adverts/Advert/Screen/Countdown")->IsActiveInHierarchy(); };
    RunSeconds(6);
    ASSERT_TRUE(Ads().ShowInterstitialIfReady("test"));
    RunSeconds(0.1);
    EXPECT_FALSE(closeShows());
    EXPECT_TRUE(dialShows());
    // This press comes too early and must be dropped, not kept: 3.2 seconds in, the close button
    // is on show, so the advert is still up, and only the second press closes it.
    Input::Push(Key::Back);
    RunSeconds(2);
    EXPECT_TRUE(AdvertPlays()) << "the back key must wait for the countdown";
    RunSeconds(1.1);
    EXPECT_TRUE(closeShows());
    EXPECT_FALSE(dialShows());
    Input::Push(Key::Back);
    RunSeconds(0.1);
    EXPECT_FALSE(AdvertPlays());

    // The condition itself starts the video, so the wait ends at the first request that is
    // accepted.
    ASSERT_TRUE(RunUntil([] { return Ads().ShowRewardedVideoIfReady("video"); }));
    RunSeconds(0.1);
    EXPECT_TRUE(closeShows());
    EXPECT_FALSE(dialShows());
    // Its bar shows how much is still to be watched for the reward.
    const auto watched = [] {
        return At("Adverts/Advert/Screen/RewardNote/Progress/Fill")->GetComponent<Image>()->FillAmount();
    };
    EXPECT_LT(watched(), 0.1f);
    RunSeconds(2.5);
    // About 2.6 seconds have been watched. Half a bar, give or take a tenth, fits a video of some
    // five seconds.
    EXPECT_NEAR(watched(), 0.5f, 0.1f);
}

TEST_F(HouseAdvertsTest, ASecondVideoIsRefusedAndTheFirstKeepsItsResult) {
    std::vector<std::pair<std::string, bool>> results;
    Ads().OnRewardedVideoResultSignal.Add(this,
                                          [&](const std::string& id, bool won) { results.emplace_back(id, won); });
    ASSERT_TRUE(RunUntil([] { return Ads().ShowRewardedVideoIfReady("first"); }));
    RunSeconds(2);
    // The refusal must neither end the running video nor add a result of its own; the list below
    // holds one entry, for the first.
    EXPECT_FALSE(Ads().ShowRewardedVideoIfReady("second"));
    RunSeconds(4);
    EXPECT_THAT(results, ElementsAre(testing::Pair("first", true)));
}

TEST_F(HouseAdvertsTest, TheBannerGivesWayToWindowsAndModeChangesButKeepsItsStrip) {
    RunSeconds(1);
    EXPECT_FALSE(BannerShows());
    // A height of 1 is the full screen, with no strip taken off for a banner.
    EXPECT_EQ(Screen::GameArea().Height, 1);
    UnlockBanner();
    EXPECT_TRUE(BannerShows());

    WindowManager& windows = *TavrinGame::WindowMgr();
    // Two windows are needed to show that the banner returns with the last one closed, not with
    // the first.
    const auto lower = windows.OpenWindowOnRoot(WindowID::ClaimCurrency);
    const auto upper = windows.OpenWindowOnRoot(WindowID::Balloon);
    EXPECT_FALSE(BannerShows());
    // The strip stays reserved while the banner is hidden, so the game area does not change size
    // each time a window opens.
    EXPECT_LT(Screen::GameArea().Height, 1);
    windows.CloseWindowImmediately(upper);
    EXPECT_FALSE(BannerShows());
    windows.CloseWindowImmediately(lower);
    EXPECT_TRUE(BannerShows());

    MainScreen().ChangeMode(OtherMode());
    // Two frames are enough for the banner to go, but its return takes an unstated time, hence the
    // wait.
    RunFrames(2);
    EXPECT_FALSE(BannerShows());
    EXPECT_TRUE(RunUntil(BannerShows));
}

TEST_F(HouseAdvertsTest, TheSavedNoAdsEntitlementLeavesOnlyTheVideos) {
    GlobalData::AppData()->SetHasRemoveAds(true);
    // The entitlement must take effect from the saved data, so the game is started anew after it
    // is set.
    Restart();
    UnlockBanner();
    // Six seconds suffice for an interstitial to load in a game without the entitlement, so a
    // refusal after them is not just a matter of loading.
    RunSeconds(6);

    EXPECT_FALSE(BannerShows());
    EXPECT_FALSE(Ads().ShowInterstitialIfReady("test"));
    EXPECT_TRUE(Ads().ShowRewardedVideoIfReady("test"));
}

}  // namespace
}  // namespace test
