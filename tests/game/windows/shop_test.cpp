/*
 * Exercises the shop and what surrounds it: tabs and scrolling, the workshop, the black market,
 * free units, adverts after closing, and the ways into the shops. Most tests lay out a board or
 * set the economy, open a window and tap its parts, then compare the board text, the wallet or the
 * labels. The fixture remembers the window opened last, and its helpers for parts and list rows
 * read from that one, so a window must be open before they are used. Time dependent rules are
 * checked just before and just after their limit.
 */
#include "engine/locale/localization.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/hud/currencies/currency_overlay.h"
#include "game/hud/currencies/currency_overlay_item.h"
#include "game/hud/navigation/mode_buttons.h"
#include "game/hud/widgets/holdable_button.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/events/game_events.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/windows/black_market/black_market_window_controller.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"
#include "game/windows/shop/shop_controller.h"
#include "game/windows/shop/shop_interstitial_controller.h"
#include "services/adverts/ads.h"
#include "services/adverts/house/house_advert_player.h"
#include "support/board_test.h"

namespace test {
namespace {

class ShopTest : public BoardTest {
protected:
    void Open(std::string_view id, const Payload& context = {}) {
        _window = TavrinGame::WindowMgr()->OpenWindowOnRoot(id, context)->WindowController();
        RunSeconds(0.6);
    }
    void OpenShop(ShopItemType tab) { Open(WindowID::Shop, ShopContext{.GameMode = GameMode::Current(), .Tab = tab}); }
    void Close() { _window->CloseWindowImmediately(); }

    Ref<SceneObject> Part(const std::string& path) { return _window->Object().Find("Panel/" + path); }
    RecyclingList& List() { return *Part("List")->GetComponent<RecyclingList>(); }
    // The index counts the list's active cells, and at() throws if there are fewer.
    Ref<SceneObject> InRow(int index, std::string_view path) {
        return List().ActiveCells().at(index)->Object().Find(path);
    }
    static std::string TextOf(const Ref<SceneObject>& label) { return label->GetComponent<Text>()->GetText(); }
    static FreeUnitOfferManager& Offers() { return *Mode().FreeUnitOfferManager(); }

    Ref<BaseWindowController> _window;
};

TEST_F(ShopTest, OnlyTheUnitsComeBackWhereTheyWereLeft) {
    OpenShop(ShopItemType::Units);
    List().SetNormalizedPosition(0.5f);
    Tap(Part("Tabs/UpgradesTab"));
    // The upgrades begin at the top even though the units were left halfway down.
    EXPECT_EQ(List().ScrollPosition(), 0);
    Tap(Part("Tabs/UnitsTab"));
    EXPECT_NEAR(List().NormalizedPosition(), 0.5f, 0.001f);

    // A different place from the 0.5 above, so a position kept from earlier could not satisfy the
    // check after the restart.
    List().SetNormalizedPosition(0.25f);
    Close();
    Restart();
    OpenShop(ShopItemType::Units);
    EXPECT_NEAR(List().NormalizedPosition(), 0.25f, 0.001f);
}

TEST_F(ShopTest, ARowThatShowedTheHighestLevelCanShowALowerOneAgain) {
    // The order matters: the highest level comes first, so that the second opening has to undo
    // what the row showed then.
    for (const int level : {CurrentEconomy().GetUpgradeMaxLevelByType(UpgradeType::Nitro), 0}) {
        CurrentEconomy().SetUpgradeLevel(UpgradeType::Nitro, level);
        OpenShop(ShopItemType::Upgrades);
        for (int row = 0; row < 3; ++row) {
            // Nitro is the third row. The other two stay below their highest level in both passes.
            const bool isAtMax = row == 2 && level > 0;
            EXPECT_EQ(InRow(row, "Max")->IsActiveInHierarchy(), isAtMax);
            EXPECT_EQ(InRow(row, "Progress")->IsActiveInHierarchy(), !isAtMax);
            EXPECT_EQ(InRow(row, "BuyButton")->IsActiveInHierarchy(), !isAtMax);
        }
        Close();
    }
}

TEST_F(ShopTest, TheWorkshopTakesTheFirstUnitsThatItAsksForAndNoOthers) {
    Lay("3 shop3 3 3");
    OpenShop(ShopItemType::Workshop);
    // As auto-merge might, behind the window.
    Lay("5 shop3 3* 3 3");
    // The window was filled from a board with a 3 in the first cell, where a 5 now lies. This tap
    // must take nothing and not count as an exchange.
    Tap(InRow(2, "BuyButton"));
    EXPECT_EQ(Board(), "5 shop3 3* 3 3");
    EXPECT_EQ(CurrentEconomy().WorkshopExchangeUpgrade(), 0);

    // Now the first two 3s go, from the third and fourth cells, while the last 3 and the shop3
    // stay.
    Tap(InRow(2, "BuyButton"));
    EXPECT_EQ(Board(), "5 shop3 . . 3");
    EXPECT_EQ(CurrentEconomy().WorkshopExchangeUpgrade(), 1);
}

TEST_F(ShopTest, TheKeptWindowSellsForWhicheverModeAModeButtonHasLedTo) {
    OtherMode();
    const auto toggle = Make("components: {Button: {}, ChangeGameModeButton: {GameModeDefinition: other_mode}}");
    toggle->GetComponent<ChangeGameModeButton>()->OnShowView(nullptr);

    // Goes to the other mode and back, so the window is also tried after a return to a mode it has
    // already served.
    for (const CurrencyID currency : {CurrencyID::Coins, CurrencyID::EventCoins, CurrencyID::Coins}) {
        ASSERT_EQ(Mode().PrimaryCurrency(), currency);
        Wallet().SetCurrency(currency, 1000);
        // Read after the mode has changed, because the price belongs to the current economy.
        const double price = CurrentEconomy().GetUnitCoinPrice(1).Value;
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(6);
        OpenShop(ShopItemType::Units);
        Tap(InRow(0, "BuyButton"));
        EXPECT_EQ(Wallet().GetCurrency(currency), 1000 - price);
        Close();
        toggle->GetComponent<Button>()->Click();
        RunSeconds(4);
    }
}

TEST_F(ShopTest, EveryTextFitsInEveryLanguage) {
    Economy& economy = CurrentEconomy();
    economy.SetCurrentLastUnitLevelDiscovered(economy.GetMaxUnitLevel());
    // One upgrade is a step below its highest level and another is at it, so both looks of a row
    // are measured.
    economy.SetUpgradeLevel(UpgradeType::Track, economy.GetUpgradeMaxLevelByType(UpgradeType::Track) - 1);
    economy.SetUpgradeLevel(UpgradeType::Discount, economy.GetUpgradeMaxLevelByType(UpgradeType::Discount));
    // Buys until no further step is defined. It ends only because each purchase raises
    // WorkshopSpeedUpgrade().
    while (economy.GetWorkshopUpgradeDefinition(economy.WorkshopSpeedUpgrade() + 1, WorkshopUpgradeType::Speed)) {
        economy.PurchaseWorkshopUpgrade(WorkshopUpgradeType::Speed);
    }
    const auto expectAllFit = [&] {
        RunFrames();
        for (const Ref<Text>& label : _window->GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(label->Fits()) << label->Path() << ": " << label->GetText();
        }
    };

    for (const char* language : {"en", "de", "es"}) {
        Localization::SetLanguage(language);
        for (const ShopItemType tab : {ShopItemType::Units, ShopItemType::Upgrades, ShopItemType::Workshop}) {
            OpenShop(tab);
            // The extra 1000 carries the last step to the end of the list: a size of 2500 gives
            // the positions 0, 1000, 2000 and 3000. The list recycles its cells, so rows further
            // down have texts to measure only once scrolled to.
            for (float position = 0; position < List().ScrollSize() + 1000; position += 1000) {
                List().SetScrollPosition(position);
                expectAllFit();
            }
            Close();
        }
        Open(WindowID::BlackMarket, BlackMarketWindowContext{.GameMode = GameMode::Current()});
        expectAllFit();
        Close();
        Open("TimePotions");
        expectAllFit();
        Close();
    }
}

TEST_F(ShopTest, TheBlackMarketSuggestsWhatIsNeededAsFarAsTheCoinsGo) {
    Wallet().SetCoins(95'000);
    Open(WindowID::BlackMarket, BlackMarketWindowContext{GameMode::Current(), true, {3, 4, 500}});
    // One costs 10,000 coins. After 3 and 4 are bought, 25,000 coins remain, so the wish for 500
    // shrinks to 2. The remaining 5000 cannot pay for the suggested 1, and the held amount stays
    // at 9.
    for (const auto& [suggested, held] : {std::pair{"3", 3}, {"4", 7}, {"2", 9}, {"1", 9}}) {
        EXPECT_EQ(TextOf(Part("Choice/Amount")), suggested);
        Tap(Part("ExchangeButton"));
        EXPECT_EQ(Wallet().GetCurrency(CurrencyID::UpgCoins), held);
    }
    EXPECT_EQ(Wallet().Coins(), 5000);
}

TEST_F(ShopTest, TheBlackMarketsStepsGrowWithTheHoldAndWithTheAmount) {
    Wallet().SetCoins(1e12);
    Open(WindowID::BlackMarket, BlackMarketWindowContext{.GameMode = GameMode::Current()});
    BlackMarketWindowController& market = *_window.As<BlackMarketWindowController>();
    Tap(market.ButtonPlus);
    EXPECT_EQ(market.CurrentScrapAmount(), 2);

    // Eight to ten steps each of 1 and of 10, and half as many of 100.
    PointerDown(market.ButtonPlus);
    // Starting from 2, the lower bound is 2 + 8 + 80 + 400 = 490 and the upper one 2 + 10 + 100 +
    // 600 = 712. The range allows for steps falling on either side of a frame.
    RunSeconds(2.5);
    PointerUp(market.ButtonPlus);
    EXPECT_GE(market.CurrentScrapAmount(), 490);
    EXPECT_LE(market.CurrentScrapAmount(), 712);

    market.SetCurrentScrapAmount(1'234'567);
    RunSeconds(0.2);
    Tap(market.ButtonMinus);
    // At this size one tap moves by 1000.
    EXPECT_EQ(market.CurrentScrapAmount(), 1'233'567);
    Tap(market.ButtonMax);
    // The maximum is what the coins can buy: 1e12 at 10,000 each makes 1e8.
    EXPECT_EQ(market.CurrentScrapAmount(), 1e8);
    Tap(market.ButtonMin);
    EXPECT_EQ(market.CurrentScrapAmount(), 1);
}

TEST_F(ShopTest, FreeUnitsGetWorseAsTheAllowancesRunOutAndRecoverWithTime) {
    // The primary setting cannot be parsed, yet the offers must still work. The secondary one
    // holds a single unit and regains one a day.
    RestartWithRemote(R"({"free_unit_frequency": 2, "free_unit_primary": "not JSON",
                          "free_unit_secondary": {"InitialDeposit": 1, "RegenMax": 1, "RegenPerDay": 1}})");
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
    const int full = CurrentEconomy().FreeUnitLevel();
    // Four offers at the full level use up the primary allowance, one at a level lower uses the
    // secondary, and from then on the offer stays two levels below.
    for (const int below : {0, 0, 0, 0, 1, 2, 2}) {
        // Empties the board, so that each granted unit has a cell.
        Lay(".");
        ASSERT_TRUE(RunUntil([] { return Offers().IsFreeUnitReady(); }, 5));
        ASSERT_EQ(Offers().GetBestAvailableFreeUnitLevel(), full - below);
        Offers().GrantFreeUnit(full - below, BoxQuality::NoBox, {});
        RunSeconds(1);
        EXPECT_NEAR(Offers().CooldownRemaining(), 0.5, 0.05);
        EXPECT_FALSE(Offers().IsFreeUnitReady());
    }

    Restart();
    // The used allowances survive a restart; otherwise the offer would be back at the full level
    // here.
    EXPECT_EQ(Offers().GetBestAvailableFreeUnitLevel(), full - 2);
    _clock.SetUtc(Time::UtcNow() + TimeSpan::FromHours(6));
    RunSeconds(1);
    // Six hours bring the secondary allowance only a quarter of a unit, so the full level shows
    // that the primary one has recovered.
    EXPECT_EQ(Offers().GetBestAvailableFreeUnitLevel(), full);
}

TEST_F(ShopTest, APrestigeWithdrawsTheFreeUnitUntilAfterACooldown) {
    ASSERT_TRUE(RunUntil([] { return Offers().IsFreeUnitReady(); }));
    AGame::Service<PrestigeSystemManager>()->HandlePrestigeProgressReset();
    // The checks at 19 and 21 seconds enclose a cooldown of about 20.
    RunSeconds(19);
    EXPECT_FALSE(Offers().IsFreeUnitReady());
    RunSeconds(2);
    EXPECT_TRUE(Offers().IsFreeUnitReady());
}

TEST_F(ShopTest, TooFewDiamondsLeadToTheDiamondShop) {
    const auto expectSentToDiamondShop = [&](const Ref<SceneObject>& button) {
        Tap(button);
        RunSeconds(1);
        EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::IAPShop));
        // The diamond shop opens on top, and the window that sent the player there must stay open
        // beneath it.
        EXPECT_EQ(_window->State(), WindowState::Opened);
        EXPECT_EQ(Wallet().Diamonds(), 1);
        TavrinGame::WindowMgr()->CloseAllWindows();
        RunSeconds(1);
    };
    Wallet().SetDiamonds(1);
    Lay("5 . . .");
    OpenShop(ShopItemType::Units);
    expectSentToDiamondShop(InRow(3, "BuyButton"));
    Open("TimePotions");
    expectSentToDiamondShop(Part("Small/DiamondButton"));
    EXPECT_EQ(Board(), "5 . . .");
}

TEST_F(ShopTest, TheMainScreensFreeUnitNeedsRoomAndAWholeVideo) {
    CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(6);
    Lay("5 5 5 5");
    Restart();
    RunSeconds(6);
    const Ref<SceneObject> button = At("Screen/Hud/Sides/SideButtons/FreeUnit/Offer/FreeUnitButton");
    Tap(button);
    // The suspension of the box manager serves as the sign that an offer was accepted; on a board
    // full of 5s it must not begin.
    EXPECT_FALSE(Mode().UnitBoxManager()->IsSuspended());

    // There is no empty cell here either, but the 1 gives up its place where the 5s did not. The
    // cell is still empty after the video is closed early, and no unit has been paid.
    Lay("5 1 5 5");
    Tap(button);
    EXPECT_TRUE(Mode().UnitBoxManager()->IsSuspended());
    RunSeconds(1);
    Tap(Scenes::FindComponents<HouseAdvertPlayer>().at(0)->Object().Find("Screen/CloseButton"));
    RunSeconds(1);
    EXPECT_EQ(Board(), "5 . 5 5");
    EXPECT_FALSE(Mode().UnitBoxManager()->IsSuspended());

    ASSERT_TRUE(RunUntil([&] { return button->IsActiveInHierarchy(); }));
    Tap(button);
    // The crate is requested while the video plays and the cell waits for the free unit, so it has
    // to stay queued.
    Mode().UnitBoxManager()->RequestGoldenBoxDelivery(1, false);
    RunSeconds(6);
    EXPECT_EQ(Board(), "5 3 5 5");
    EXPECT_EQ(Mode().UnitBoxManager()->NumQueuedGoldenCrates(), 1) << "it must not take the free unit's cell";
    EXPECT_FALSE(Mode().UnitBoxManager()->IsSuspended());
    EXPECT_FALSE(button->IsActiveInHierarchy());
}

TEST_F(ShopTest, AnAdvertFollowsTheShopAtMostOnceInAnInterval) {
    RestartWithRemote(R"({"interstitial_delay_seconds": 10})");
    int shown = 0;
    TavrinGame::EventAggregator()->Register<EventInterstitialShown>(this, [&] { ++shown; });
    ShopInterstitialController controller;
    const auto closeOftenAfter = [&](double seconds) {
        RunSeconds(seconds);
        // Many tries in a row give a showing that depends on chance hardly any way to fail, and
        // would also reveal a second advert within one interval.
        for (int toss = 0; toss < 30; ++toss) controller.TryShowInterstitial("closeShop");
        return shown;
    };

    EXPECT_EQ(closeOftenAfter(9), 0);
    // A rewarded video restarts the interval. Nine seconds later 18 have passed in all but only 9
    // since the video, so nothing may show; two more make 11, and one does.
    AGame::Service<IAds>()->OnRewardedVideoResultSignal.Dispatch("Elsewhere", true);
    EXPECT_EQ(closeOftenAfter(9), 0);
    EXPECT_EQ(closeOftenAfter(2), 1);
    EXPECT_EQ(closeOftenAfter(9), 1);
    EXPECT_EQ(closeOftenAfter(2), 2);
}

TEST_F(ShopTest, EachItemOfTheCurrencyBarLeadsToWhereItIsSold) {
    const std::pair<GameModeCurrencyID, std::string_view> cases[] = {
        {GameModeCurrencyID::Special, WindowID::BlackMarket},
        {GameModeCurrencyID::Rare, WindowID::IAPShop},
        {GameModeCurrencyID::Prestige, WindowID::Prestige},
        {GameModeCurrencyID::Primary, ""},
    };
    WindowManager& windows = *TavrinGame::WindowMgr();
    CurrencyOverlay& bar = *TavrinGame::WindowExt()->CurrencyOverlay();
    for (const auto& [role, seller] : cases) {
        SCOPED_TRACE(seller);
        // The bar is given one currency at a time, so the item looked up next is the one on
        // display.
        bar.SetWindowCurrencies(std::vector{role});
        RunSeconds(1.5);
        Tap(bar.GetCurrencyOverlayItemByCurrencyID(role, false)->Button);
        RunSeconds(1);
        EXPECT_EQ(windows.OpenedWindows().size(), seller.empty() ? 0u : 1u);
        EXPECT_TRUE(seller.empty() || windows.IsWindowOpened(seller));
        windows.CloseAllWindows();
        RunSeconds(1);
    }
}

TEST_F(ShopTest, TheLockedWorkshopSaysWhatOpensIt) {
    OpenShop(ShopItemType::Units);
    Tap(Part("Tabs/WorkshopTab"));
    RunSeconds(0.3);
    EXPECT_TRUE(Shows("Level up to unlock"));
    // The tab must not become the chosen one, so the message comes instead of the workshop and not
    // along with it.
    EXPECT_FALSE(Part("Tabs/WorkshopTab/Chosen")->IsActiveSelf());
}

}  // namespace
}  // namespace test
