/*
 * Checks cross promotion from the link and reward helpers up to the window the player sees. The
 * two plain tests call the helpers directly, while the fixtures drive a running game: they set the
 * wallet or the saved counters, tap buttons by their scene path, let time run and then ask the
 * window manager, the wallet and the signals what happened. Cooldowns and the count of videos live
 * in the app data, and the time of the next popup is asked of the promotion manager, so the order
 * of steps within a test matters.
 */
#include "engine/platform/device.h"
#include "engine/ui/controls/button.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/cross_promo/cross_promo_ads.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/events/game_events.h"
#include "game/windows/purchase/unit_instant_buy_controller.h"
#include "services/adverts/ads.h"
#include "support/board_test.h"

namespace test {
namespace {

// An address that already has a query gets "&", one without gets "?", and one that names a
// referrer stays untouched. The value itself is percent-encoded (%3D for "=", %26 for "&"), so
// that both utm parts stay inside the one referrer parameter.
TEST(CrossPromoLinks, TheReferrerJoinsTheAddressAsItNeeds) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://a.example.com/app?id=x",
         "https://a.example.com/app?id=x&referrer=utm_medium%3DWindowAd%26utm_source%3Dcars_Window_CP_lowFunds"},
        {"https://a.example.com/app",
         "https://a.example.com/app?referrer=utm_medium%3DWindowAd%26utm_source%3Dcars_Window_CP_lowFunds"},
        {"https://a.example.com/app?referrer=ours", "https://a.example.com/app?referrer=ours"},
    };
    for (const auto& [url, linked] : cases) EXPECT_EQ(WithReferrer(url, "WindowAd", "cars_Window_CP_lowFunds"), linked);
}

// Too large a reward is cut down, not refused: 1000000 diamonds become 100. That limit doesn't
// hold for coins, where 5000 passes whole. Zero, negative amounts and a currency such as XP give
// no reward at all.
TEST(CrossPromoLinks, OnlyAModestRewardOfAKnownKindIsBelieved) {
    EXPECT_EQ(CheckedReward(CurrencyID::Diamonds, 25), 25);
    EXPECT_EQ(CheckedReward(CurrencyID::Diamonds, 1000000), 100);
    EXPECT_EQ(CheckedReward(CurrencyID::Coins, 5000), 5000);
    EXPECT_EQ(CheckedReward(CurrencyID::Diamonds, 0), std::nullopt);
    EXPECT_EQ(CheckedReward(CurrencyID::Diamonds, -5), std::nullopt);
    EXPECT_EQ(CheckedReward(CurrencyID::XP, 10), std::nullopt);
}

class CrossPromoTest : public GameTest {
protected:
    static CrossPromotionManager& Manager() { return *AGame::Service<CrossPromotionManager>(); }
    static DateTime Now() { return TimerManager::Active()->GetCurrentDateTime(); }
};

TEST_F(CrossPromoTest, AnAppComesBackOnlyAfterItsCooldownOnTheGamesClock) {
    const std::string app = "com.example.bloomyard";
    EXPECT_FALSE(Manager().IsPackageUnderCooldown(app));
    // The two records bracket the cooldown: 22 hours ago still blocks the app, 24 hours ago no
    // longer does. The second record is older than the first and still takes effect, so a new
    // record replaces the last one.
    GlobalData::AppData()->RecordCrossPromoCooldown(app, Now() - TimeSpan::FromHours(22));
    EXPECT_TRUE(Manager().IsPackageUnderCooldown(app));
    EXPECT_EQ(Manager().GetFirstAvailableCrossPromotionPackage()->AppPackage, "com.example.tugboatbay");
    GlobalData::AppData()->RecordCrossPromoCooldown(app, Now() - TimeSpan::FromHours(24));
    EXPECT_FALSE(Manager().IsPackageUnderCooldown(app));
}

TEST_F(CrossPromoTest, ADownloadWithoutAStoreAddressPaysNothingAndStillCloses) {
    auto package = std::make_shared<InjectedAdCrossPromotionResourcePackage>(InjectedAdCrossPromotionResourcePackage{
        .Name = "Nowhere", .AppPackage = "com.example.nowhere", .StoreUrl = "", .RewardCurrencyAmount = 25});
    std::vector<std::string> opened;
    Device::OnOpenUrl.Add(&Wallet(), [&](const std::string& url) { opened.push_back(url); });
    // The handler holds its own share of the list, which therefore lives as long as the
    // registration does.
    const auto results = std::make_shared<std::vector<EventCrossPromoResult>>();
    TavrinGame::EventAggregator()->Register<EventCrossPromoResult>(
        &Wallet(), [results](const EventCrossPromoResult& e) { results->push_back(e); });
    // The balance is compared with itself, so the test doesn't depend on what a new wallet holds.
    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::InjectedCrossPromo, InjectedCrossPromoContext{package, "_x"});
    RunSeconds(1);
    const Ref<SceneObject> download = At("Game/Windows/Canvas/Main/InjectedCrossPromo/Panel/DownloadButton");
    Tap(download);
    RunSeconds(1);
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::InjectedCrossPromo));
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds);
    EXPECT_TRUE(opened.empty());
    // Closing reports exactly one result, and its reward is 0 although the package offers 25. The
    // assertion stops the test before front() could be called on an empty list.
    ASSERT_EQ(results->size(), 1u);
    EXPECT_EQ(results->front().GemReward, 0);
}

class LowFundsPromotionTest : public BoardTest {
protected:
    static CrossPromotionManager& Manager() { return *AGame::Service<CrossPromotionManager>(); }
    // The delay is a remote value, so it's handed in through a restart, after the base class has
    // done its own set-up.
    void SetUp() override {
        BoardTest::SetUp();
        // Sooner than the usual two minutes after the start.
        RestartWithRemote(R"({"popup_delay_seconds": "2"})");
    }

    void TapInstantBuy() { Tap(At("Screen/Hud/Bottom/MainButtons/Dock/Buttons/InstantBuyButton")); }
    static bool IsPromotionOpen() { return TavrinGame::WindowMgr()->IsWindowOpened(WindowID::InjectedCrossPromo); }
};

TEST_F(LowFundsPromotionTest, ATapShortOfTwoUnitsAsksOnceEvenAfterModeChangesAndThePromotionComesLater) {
    const auto main = GameMode::Current()->Definition();
    // Four changes end in the main mode again. A listener left behind by any of them would answer
    // the single tap below a second time. The counter is attached afterwards, because the
    // controller belongs to the mode that is current then.
    for (const auto& mode : {OtherMode(), main, OtherMode(), main}) ChangeMode(mode);
    int lowFunds = 0;
    GameMode::Current()->UnitInstantBuyController()->SignalOnLowFunds.Add(this, [&] { ++lowFunds; });
    const double price = CurrentEconomy().GetUnitCoinPrice(1).Value;
    const double next = CurrentEconomy().GetNextUnitCoinPrice(1).Value;

    Wallet().SetCurrency(CurrencyID::Coins, price + next);
    RunFrames();
    TapInstantBuy();
    EXPECT_EQ(lowFunds, 0) << "enough for this one and the next";

    Lay(". . . .");
    // The price is read again, since the purchase above can have raised it. The coins now cover
    // this unit but not the next, and that is already enough for the low funds signal.
    Wallet().SetCurrency(CurrencyID::Coins, CurrentEconomy().GetUnitCoinPrice(1).Value);
    RunFrames();
    TapInstantBuy();
    EXPECT_EQ(lowFunds, 1);
    // 3.2 seconds and then 0.5 more bracket the wait of 3.5 seconds: still closed at 3.2, open by
    // 3.7.
    RunSeconds(3.2);
    EXPECT_FALSE(IsPromotionOpen()) << "it waits three and a half seconds";
    RunSeconds(0.5);
    ASSERT_TRUE(IsPromotionOpen());
    EXPECT_GE(Manager().NextPopupTime(), Time::Unscaled() + 1.5);

    // Within the interval a further request is refused, and leaves the time as it was.
    TavrinGame::WindowMgr()->CloseAllWindowsImmediately();
    // With the windows closed, an open promotion can't be the reason for the refusal below; only
    // the interval is left.
    const double due = Manager().NextPopupTime();
    EXPECT_FALSE(Manager().TryShowInsufficientFundsPopupCrossPromotion());
    EXPECT_EQ(Manager().NextPopupTime(), due);
}

class RewardedPromotionTest : public GameTest {
protected:
    static IAds& Ads() { return *AGame::Service<IAds>(); }
    static bool IsPromotionOpen() { return TavrinGame::WindowMgr()->IsWindowOpened(WindowID::InjectedCrossPromo); }
};

TEST_F(RewardedPromotionTest, AfterThreeVideosOfOthersAPromotionStandsInForTheFourthAndItsRewardIsGivenHoweverItEnds) {
    std::vector<std::pair<std::string, bool>> results;
    Ads().OnRewardedVideoResultSignal.Add(
        this, [&](const std::string& id, bool finished) { results.emplace_back(id, finished); });
    for (const std::string_view leave : {"CloseButton", "DownloadButton"}) {
        // Starting from 2, the first request plays a video and raises the count to 3, and the
        // second finds 3 and opens the promotion instead. Each pass sets the count anew, so both
        // buttons start from the same state.
        GlobalData::AppData()->SetCrossPromoCooldownRewarded(2);
        ASSERT_TRUE(Ads().ShowRewardedVideoIfReady("speedUp"));
        RunFrames(3);
        EXPECT_FALSE(IsPromotionOpen()) << "two videos since the last promotion are not enough";
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 120)) << "the house video ends by itself";
        // Dropping the video's result leaves only the promotion's own to be compared further down.
        results.clear();
        EXPECT_EQ(GlobalData::AppData()->CrossPromoCooldownRewarded(), 3);

        const double diamonds = Wallet().Diamonds();
        ASSERT_TRUE(Ads().ShowRewardedVideoIfReady("speedUp"));
        RunFrames(3);
        ASSERT_TRUE(IsPromotionOpen()) << leave;
        // The count goes back to 0 as the promotion opens, not when it is left.
        EXPECT_EQ(GlobalData::AppData()->CrossPromoCooldownRewarded(), 0);
        // Like a video, it may be left only after its countdown.
        RunSeconds(5);
        Tap(At(fmt::format("Game/Windows/Canvas/Main/InjectedCrossPromo/Panel/{}", leave)));
        RunSeconds(1);
        EXPECT_FALSE(IsPromotionOpen());
        // Both buttons report the video as finished, so the reward the player asked for is due
        // even after a plain close.
        EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"speedUp", true}})) << leave;
        EXPECT_EQ(Wallet().Diamonds() > diamonds, leave == "DownloadButton") << "only a download pays its own reward";
        results.clear();
    }
}

}  // namespace
}  // namespace test
