#include "engine/platform/device.h"
#include "framework/core/timers/timer_manager.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/cross_promo/cross_promo_ads.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/events/game_events.h"
#include "support/game_test.h"

namespace test {
namespace {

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
    const auto results = std::make_shared<std::vector<EventCrossPromoResult>>();
    TavrinGame::EventAggregator()->Register<EventCrossPromoResult>(
        &Wallet(), [results](const EventCrossPromoResult& e) { results->push_back(e); });
    const double diamonds = Wallet().GetCurrency(CurrencyID::Diamonds);
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::InjectedCrossPromo, InjectedCrossPromoContext{package, "_x"});
    RunSeconds(1);
    const Ref<SceneObject> download = At("Game/Windows/Canvas/Main/InjectedCrossPromo/Panel/DownloadButton");
    Tap(download);
    RunSeconds(1);
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::InjectedCrossPromo));
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Diamonds), diamonds);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(results->size(), 1u);
    EXPECT_EQ(results->front().GemReward, 0);
}

}  // namespace
}  // namespace test
