/*
 * Drives a running game through its shop: taps on named controls change it, and fresh looks at the
 * wallet, windows and cells tell what came of them. The first fixture plays up to the sixth car,
 * and its three tests then spend coins, diamonds and videos. They restart in between and compare
 * again, so what was bought must also have been saved. The last test has a fixture of its own,
 * with adverts that come soon, and watches the moment between the shop and the board.
 */
#include <set>

#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// A rich player who has just built the sixth car, with nothing on the track: only spending moves the wallet.
// The shop now sells levels 1 and 2 for coins and 3 and 4 for diamonds, and level 3 is the free one.
class ShopPlayTest : public PlayedGame {
protected:
    static constexpr double VideoSeconds = 6;

    void SetUp() override {
        SetRemoteWithoutBoxes(
            {{"starting_coins", "1000000"}, {"starting_diamonds", "40"}, {"interstitial_delay_seconds", "1000000"}});
        Start({"--fps", "15"});
        // Merging comes first, so a car is bought only when no pair is left. The board then holds
        // at most one car of each level below six, and cannot fill up.
        while (BestUnit() < 6) {
            if (!MergeAPair()) Buy();
        }
        // The rewards of the player's levels are paid as the bar fills.
        Wait(10);
        DismissWindows();
    }

    // Each call takes a new look, so a test has to keep the amount from before a purchase to
    // compare with.
    double Amount(const char* currency) { return Look()["wallet"][currency].AsNumber(); }
    Value::List Windows() { return Look()["windows"].AsList(); }

    void Press(std::string_view control) {
        Tap(control);
        Wait(1);
    }

    // Declines the free upgrade that a purchase may bring.
    void BuyInShop(const std::string& row) {
        Press(row + "/BuyButton");
        // The last window in the list is the one on top. The shop has to be open here, since
        // back() of an empty list is undefined.
        if (Windows().back() == "FreeUpgrade") Press("CloseButton");
    }

    // Answers the levels of all cars, after opening any boxes.
    std::multiset<int> Cars() {
        // A multiset sorts the levels and keeps equal ones, so tests can list them in rising order
        // wherever the cars stand: two cars of level 3 count twice.
        std::multiset<int> levels;
        const Value cells = Look()["cells"];
        for (const Value& cell : cells.AsList()) {
            // A box already tells its level, so it is tapped and counted in the same pass over a
            // look taken before any box opened.
            if (cell["kind"] == "box") TapAt(cell);
            if (cell["kind"] != "empty") levels.insert(static_cast<int>(cell["level"].AsInteger()));
        }
        Wait(2);
        return levels;
    }
};

TEST_F(ShopPlayTest, CarsForCoinsDiamondsAndAVideoPayForTheWorkshop) {
    const double coins = Coins();
    const double diamonds = Amount("Diamonds");
    Press("ShopButton");
    EXPECT_FALSE(CanTap("Unit5/BuyButton"));
    // Level 3 has no price to pay as long as its video is on offer. Once that is used up,
    // BuyInShop can buy the same row for diamonds.
    EXPECT_FALSE(CanTap("Unit3/BuyButton"));

    Tap("Unit3/VideoButton");
    Wait(VideoSeconds);
    EXPECT_FALSE(CanTap("Unit3/VideoButton"));
    EXPECT_EQ(Coins(), coins);

    EXPECT_EQ(TextOf("Unit2/BuyButton/Price/Amount"), "2,400");
    BuyInShop("Unit2");
    EXPECT_EQ(Coins(), coins - 2400);
    BuyInShop("Unit3");
    EXPECT_EQ(Amount("Diamonds"), diamonds - 6);
    const Value wallet = Look()["wallet"];

    // Cars that are still in their boxes cannot be handed in.
    Press("WorkshopTab");
    EXPECT_FALSE(CanTap("Workshop3/BuyButton"));
    Restart();
    EXPECT_EQ(Look()["wallet"], wallet);
    // The 6 is from SetUp, the 2 was paid in coins, and the 3s came from the video and the
    // diamonds. Cars() has also opened their boxes, which the workshop needs.
    EXPECT_THAT(Cars(), ElementsAre(2, 3, 3, 6));

    Press("ShopButton");
    Press("WorkshopTab");
    EXPECT_EQ(TextOf("Workshop3/Details/Cost/Bar/Count"), "2/2");
    Press("Workshop3/BuyButton");
    EXPECT_EQ(TextOf("Workshop3/Details/Values/Now"), "-5%");

    Restart();
    EXPECT_THAT(Cars(), ElementsAre(2, 6));
    Press("ShopButton");
    Press("UpgradesTab");
    Press("Upgrade1/BuyButton");
    Press("Confirmation/Panel/Buttons/Right");
    // An upgrade coin costs 10,000 coins, and the workshop's -5% makes that 10,000 * 0.95 = 9,500.
    EXPECT_EQ(TextOf("Counter/Rate/Amount"), "9,500");
}

TEST_F(ShopPlayTest, AVideoUpgradesTheCarJustBought) {
    // Only some purchases bring the offer; the cars of the others are sold again.
    for (int tries = 0; tries < 40; ++tries) {
        Press("ShopButton");
        Press("Unit1/BuyButton");
        if (Windows().back() == "FreeUpgrade") break;
        DismissWindows();
        // Called to open the box, not for its answer: the search below looks for a car of kind
        // "unit", and has no other end than finding one.
        Cars();
        int cell = 0;
        while (Cell(cell)["kind"] != "unit" || Cell(cell)["level"].AsInteger() != 1) ++cell;
        // Selling the car keeps room on the board, and leaves just the last purchase beside the
        // sixth car for the final check: 1 + 2 = 3.
        Sell(cell);
    }

    Tap("FreeUpgrade/Panel/Buttons/VideoButton");
    Wait(VideoSeconds);
    DismissWindows();
    EXPECT_THAT(Cars(), ElementsAre(3, 6)) << "the oldest car on sale gains two levels";
}

TEST_F(ShopPlayTest, APotionAndThenEveryUpgradeByWayOfTheBlackMarket) {
    const double coinsBeforePotion = Coins();
    const double diamonds = Amount("Diamonds");
    Press("PotionsButton");
    Press("Small/DiamondButton");
    EXPECT_THAT(Windows(), ElementsAre());
    Restart();
    EXPECT_EQ(Amount("Diamonds"), diamonds - 15);
    // An hour at 180 coins a second, 648,000 in all. The sum is exact because no car is on the
    // track to earn more.
    EXPECT_EQ(Coins(), coinsBeforePotion + 180 * 3600);

    Press("ShopButton");
    Press("UpgradesTab");
    Press("Upgrade1/BuyButton");
    Press("Confirmation/Panel/Buttons/Left");
    EXPECT_THAT(Windows(), ElementsAre("Shop"));

    for (const auto& [row, price] : {std::pair{"Upgrade1", 10}, {"Upgrade2", 25}, {"Upgrade3", 40}}) {
        SCOPED_TRACE(row);
        const std::string buyButton = fmt::format("{}/BuyButton", row);
        const double coins = Coins();
        Press(buyButton);
        Press("Confirmation/Panel/Buttons/Right");
        // The wallet holds no upgrade coins, so saying yes leads to the black market, which asks
        // for just what is missing: 25 for Upgrade2, or 250,000 coins.
        EXPECT_EQ(TextOf("Choice/Amount"), std::to_string(price));
        Press("ExchangeButton");
        EXPECT_EQ(Coins(), coins - price * 10'000);
        EXPECT_EQ(Amount("UpgCoins"), price);

        Press("BlackMarket/Panel/CloseButton");
        // The exchange alone does not buy the upgrade. This second press does, without another
        // confirmation, and takes the upgrade coins back to 0.
        Press(buyButton);
        EXPECT_EQ(Amount("UpgCoins"), 0);
    }
    const double coins = Coins();

    Restart();
    EXPECT_EQ(Coins(), coins);
    Press("ShopButton");
    EXPECT_EQ(TextOf("Discount/Label"), "-3%");
    Press("UpgradesTab");
    for (const char* row : {"Upgrade1", "Upgrade2", "Upgrade3"})
        EXPECT_EQ(TextOf(fmt::format("{}/Level", row)), "Level 1");
    Press("CloseButton");

    // Kept in a variable because the search and begin() must refer to the same list for their
    // difference to be a cell number.
    const Value::List cells = Look()["cells"].AsList();
    const auto isCar = [](const Value& cell) { return cell["kind"] == "unit"; };
    SendToTrack(static_cast<int>(std::ranges::find_if(cells, isCar) - cells.begin()));
    // The same 180 a second as in the potion, raised by a tenth through the upgrades: 198.
    EXPECT_NEAR(Look()["earningsPerSecond"].AsNumber(), 180 * 1.1, 0.01);
}

// An advert after the shop comes as the shop leaves: never once the board can be seen and tapped again.
class ShopAdvertPlayTest : public PlayedGame {};

TEST_F(ShopAdvertPlayTest, ComesAsTheShopClosesAndNotAfter) {
    SetRemoteWithoutBoxes({{"starting_coins", "1000000"}, {"interstitial_delay_seconds", "1"}});
    Start({"--fps", "15"});
    while (BestUnit() < 5) {
        if (!MergeAPair()) Buy();
    }
    Wait(10);
    DismissWindows();

    int adverts = 0;
    for (int tries = 0; tries < 12 && adverts < 2; ++tries) {
        Tap("ShopButton");
        Wait(1);
        Tap("CloseButton");
        // Stays true once the shop button could be tapped. From then on a step without the button
        // means that an advert came late, while before that the shop may still be leaving.
        bool boardIsBack = false;
        for (int step = 0; step < 20; ++step) {
            const bool canShop = CanTap("ShopButton");
            EXPECT_FALSE(boardIsBack && !canShop) << "an advert came after the board was back, at try " << tries;
            boardIsBack = boardIsBack || canShop;
            Wait(0.1);
        }
        // Twenty steps of 0.1 seconds went by without the board, so an advert must be covering it.
        if (!boardIsBack) {
            ++adverts;
            Wait(4);
            if (CanTap("CloseButton")) Tap("CloseButton");
            Wait(1);
        }
    }
    // Without a single advert the loop would have proved nothing.
    EXPECT_GT(adverts, 0);
}

}  // namespace
}  // namespace test
