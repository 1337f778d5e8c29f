/*
 * Plays the unit store on a real board: making room, grants, upgrades, purchases, and the
 * statistics and free-upgrade ration that go with them. Most tests lay the cells from a string,
 * act through the store or its buy button, and compare Board() with the string expected. In those
 * strings a bare number is a unit, a dot an empty cell, and a word such as free4 or shop2 a box
 * with its level. Wallet, economy and board are shared with the running game, so a test sets the
 * amounts and levels that it depends on before it taps.
 */
#include "game/board/items/unit_store.h"

#include "engine/locale/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/statistics/statistics_manager.h"
#include "game/board/track/earning_area.h"
#include "game/model/displays/currency_display.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/windows/purchase/unit_purchase_button.h"
#include "support/board_test.h"

namespace test {
namespace {

class UnitStoreTest : public BoardTest {
protected:
    // Both helpers look their object up at the call, so nothing stale is held across a change of
    // mode.
    static UnitStore& Store() { return *Mode().UnitStore(); }
    static Ref<UnitPurchaseButton> BuyButton() { return Scenes::FindComponent<UnitPurchaseButton>(); }
};

TEST_F(UnitStoreTest, RoomIsMadeAtTheCostOfTheLowestItemThatMayGo) {
    // An item goes only if its level is below the one that needs room: for level 3, neither the 3
    // nor gold3 moves. A free box goes before a unit, so free2 leaves although the 1 is lower, and
    // of two equal units the starred one leaves. With FreeBoxes alone, a lower unit such as the 2
    // stays.
    const struct {
        std::string Before;
        int ForLevel;
        Removable MayGo;
        std::string After;
    } cases[] = {
        {"1 5 free4 free2", 6, Removable::Anything(), "1 5 free4 ."},
        {"3 5 3* 7", 6, Removable::Anything(), "3 5 . 7"},
        {"3 gold3 rate promo", 3, Removable::Anything(), "3 gold3 rate promo"},
        {"1 gold1 shop1 free2", 3, {.FreeBoxes = true}, "1 gold1 shop1 ."},
        {"1 gold1 shop1 2", 3, {.FreeBoxes = true}, "1 gold1 shop1 2"},
    };
    for (const auto& c : cases) {
        Lay(c.Before);
        // The board changes exactly when a slot is freed, so comparing the two strings gives the
        // expected answer as well.
        EXPECT_EQ(Store().TryFreeUpSlot(c.ForLevel, c.MayGo), c.Before != c.After) << c.Before;
        EXPECT_EQ(Board(), c.After);
        // The starred 3 of the second case is out on the road, and must leave the road together
        // with its cell.
        EXPECT_EQ(Mode().EarningArea()->GetNumberOfUnitsOnRoad(), 0);
    }
}

TEST_F(UnitStoreTest, OnlyAGrantThatFindsACellIsAnnounced) {
    // One counter serves both the signal and the event, so a single announced grant adds 2.
    int announcements = 0;
    Store().OnFreeUnitGranted.Add(this, [&] { ++announcements; });
    TavrinGame::EventAggregator()->Register<EventFreeUnitReceived>(this, [&] { ++announcements; });

    Lay("1 1 . 1");
    EXPECT_EQ(Store().GrantFreeUnit(2, BoxQuality::Shop, Vec3(0)), Cell(2));
    // The grant above took the last empty cell, so this one returns nothing and must leave the
    // counter at 2.
    EXPECT_FALSE(Store().GrantFreeUnit(3, BoxQuality::NoBox, Vec3(0)));
    EXPECT_EQ(announcements, 2);

    // Overwriting needs no empty cell: the 1 in cell 0 is replaced outright.
    Store().OverwriteSlotContentWithUnit(4, BoxQuality::NoBox, *Cell(0), Vec3(0));
    EXPECT_EQ(Board(), "4 1 shop2 1");
}

// The automatic hand plays on behind the window that offers the upgrade.
TEST_F(UnitStoreTest, AnUpgradeReplacesThePurchaseButNothingThatHasTakenItsCell) {
    // The purchase was a level 2 in cell 0 and becomes a 3. Boxed or opened, a 2 still found there
    // is replaced. A 4 there is another unit, so the 3 goes to the empty cell; on the full board,
    // the lower 1 makes way for it.
    for (const auto& [before, after] : {std::pair{"shop2 . 1 1", "3 . 1 1"},
                                        {"2 . 1 1", "3 . 1 1"},
                                        {"4 . 1 1", "4 3 1 1"},
                                        {"rate 5 1 5", "rate 5 3 5"}}) {
        Lay(before);
        Store().UpgradePurchase(2, 3, BoxQuality::NoBox, *Cell(0), Vec3(0));
        EXPECT_EQ(Board(), after) << before;
    }
}

TEST_F(UnitStoreTest, AFreeBoxMakesWayOnlyForADiamondPurchaseThatCanBePaid) {
    std::vector<double> spent;
    TavrinGame::EventAggregator()->Register<EventUnitBoughtForDiamonds>(
        this, [&](const EventUnitBoughtForDiamonds& event) { spent.push_back(event.GemsSpent); });
    Lay("8 8 8 free1");
    const int level = CurrentEconomy().LevelOfFirstItemForDiamonds();
    const double price = CurrentEconomy().GetUnitDiamondPrice(level).Value;
    BuyButton()->SetLevel(level);

    // One diamond short: the price has to be checked before the box is removed, or a refused tap
    // would cost the player the box.
    Wallet().SetDiamonds(price - 1);
    Tap(BuyButton());
    EXPECT_EQ(Board(), "8 8 8 free1");
    EXPECT_EQ(Wallet().Diamonds(), price - 1);
    // The refused tap leads to the diamond shop, whose window must not lie over the button at the
    // next tap.
    TavrinGame::WindowMgr()->CloseAllWindowsImmediately();

    Wallet().SetDiamonds(price);
    Tap(BuyButton());
    EXPECT_EQ(Board(), fmt::format("8 8 8 {}", level));
    EXPECT_EQ(Wallet().Diamonds(), 0);
    EXPECT_EQ(spent, std::vector{price});
}

// The main screen's button shows whether its price can be paid: a coin price out of reach greys the face and turns
// the amount to the alert colour, and the button takes no tap but answers the press with its hint. A diamond price
// stays payable, since its tap leads to the diamond shop.
TEST_F(UnitStoreTest, TheBuyButtonLooksAsPayableAsItsPriceIs) {
    Lay("8 . . .");
    const Ref<UnitPurchaseButton> buy = BuyButton();
    const Ref<Button> button = buy->GetComponent<Button>();
    const Ref<Text> amount = buy->GetComponentInChildren<CurrencyDisplay>()->TextField;
    const auto green = Assets::Load<Sprite>("ui/art/button_green.svg");
    const auto grey = Assets::Load<Sprite>("ui/art/button_grey.svg");
    const Color alert = Color::Parse("#ff5a52").value();
    const int forDiamonds = CurrentEconomy().LevelOfFirstItemForDiamonds();

    struct Case {
        const char* What;
        int Level;
        double Coins;
        bool IsPayable;
    };
    for (const Case& c : {Case{"coins enough", 1, 1e9, true}, Case{"coins short", 1, 0, false},
                          Case{"diamonds short", forDiamonds, 0, true}}) {
        SCOPED_TRACE(c.What);
        Wallet().SetCurrency(CurrencyID::Coins, c.Coins);
        Wallet().SetDiamonds(0);
        buy->SetLevel(c.Level);
        EXPECT_EQ(button->Interactable(), c.IsPayable);
        EXPECT_EQ(button->TargetGraphic().As<Image>()->GetSprite(), c.IsPayable ? green : grey);
        EXPECT_EQ(amount->GetColor() == alert, !c.IsPayable);
    }

    // Out of reach, a press says why; once it can be paid the button is green again.
    Wallet().SetCurrency(CurrencyID::Coins, 0);
    // The loop left the button on the diamond level, which stays payable with an empty wallet;
    // level 1 brings back a coin price.
    buy->SetLevel(1);
    Tap(buy);
    RunFrames(5);
    EXPECT_TRUE(Shows("Not enough coins!"));
    // No SetLevel follows, so the button has to pick up the change from the wallet by itself.
    Wallet().SetCurrency(CurrencyID::Coins, 1e9);
    EXPECT_TRUE(button->Interactable());
    EXPECT_NE(amount->GetColor(), alert);
}

TEST_F(UnitStoreTest, ALockedLevelNamesTheLevelThatUnlocksIt) {
    Lay("8 . . .");
    // A level goes on sale some levels after it is found. If the sum were 4, the label for level 9
    // would name level 13.
    const int unlocking = 9 + CurrentEconomy().SumOfLockedAndDiamondItems();
    // The same short word as the board's locked cells.
    for (const auto& [language, prefix] : {std::pair{"de", "St."}, {"es", "Nv."}, {"en", "Lv."}}) {
        Localization::SetLanguage(language);
        BuyButton()->SetLevel(9);
        EXPECT_TRUE(Shows(fmt::format("{} {}", prefix, unlocking))) << language;
    }
    Tap(BuyButton());
    // The store is asked directly too, so the refusal does not rest on the button alone.
    EXPECT_EQ(Store().PurchaseUnit(9, BoxQuality::NoBox, Vec3(0), true).Result,
              UnitStore::PurchaseUnitResult::InsufficientFunds);
    EXPECT_EQ(Board(), "8 . . .");
}

TEST_F(UnitStoreTest, StatisticsCountEachDeedOnceAfterChangesOfMode) {
    // Leaving and coming back would expose listeners that register twice: the one purchase below
    // would count as 2, and the 125 coins as 250.
    ChangeMode(OtherMode());
    ChangeMode(GameMode::Main());
    RunSeconds(1);
    Lay("1 2* . .");
    const double price = CurrentEconomy().GetUnitShopPrice(1).Value;
    const StatisticsSO& totals = *Mode().SaveData()->Statistics();

    Tap(Cell(1));
    // Read at this point so that what the starred 2 has earned on the road is kept apart from the
    // 125 coins added below.
    const double earned = totals.TotalEarnings();
    Tap(BuyButton());
    // The bought 1 lies in cell 2, the first empty one, so this drop merges the two units of level
    // 1.
    Drop(0, Cell(2));
    Wallet().AddDiamonds(5);
    Wallet().AddCoins(125);

    EXPECT_EQ(totals.TotalUnitsBought(), 1);
    EXPECT_EQ(totals.TotalMergedUnits(), 1);
    EXPECT_EQ(totals.TotalSpendings(), price);
    // The 5 diamonds must not show up here, since the total counts coins.
    EXPECT_EQ(totals.TotalEarnings(), earned + 125);
    EXPECT_EQ(totals.MaxEarningsPerSec(), CurrentEconomy().GetUnitEarnings(2));
}

TEST_F(UnitStoreTest, FreeUpgradesAreSpacedOutAndRationedByTheDay) {
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
    StatisticsManager& statistics = *Mode().StatisticsManager();
    // The waits add up, as each call moves the clock on from where the last one left it.
    const auto isOfferedAfter = [&](double seconds) {
        _clock.Advance(seconds);
        return statistics.IsFreeUpgradeAvailable(6);
    };
    const double pause = CurrentEconomy().FreeUpgradeTime();

    ASSERT_TRUE(isOfferedAfter(0));
    statistics.AddNewFreeUpgradeTimestamp(false);
    EXPECT_FALSE(isOfferedAfter(pause - 1));
    for (int i = 0; i < 5; ++i) {
        // From the second round on, exactly one pause has passed since the last stamp, so a wait
        // equal to the pause must be enough.
        EXPECT_TRUE(isOfferedAfter(pause));
        statistics.AddNewFreeUpgradeTimestamp(true);
    }
    // The fifth stamp of the loop uses up the ration. After 23 hours there is still no offer; one
    // more hour makes 24, and it is back.
    EXPECT_FALSE(isOfferedAfter(23 * 3600));
    EXPECT_TRUE(isOfferedAfter(3600));
}

}  // namespace
}  // namespace test
