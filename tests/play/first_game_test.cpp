/*
 * Plays the opening of the main mode through taps and drags and compares the board and wallet
 * after each step. Every test starts a new game with the same remote values, set before the start.
 * Exact coin checks are made only while no car is racing, since racing cars keep paying.
 */
#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class FirstGameTest : public PlayedGame {
protected:
    void SetUp() override {
        SetRemoteWithoutBoxes();
        Start();
    }

    void EarnAtLeast(double coins) {
        WaitFor([=](const Value& look) { return look["wallet"]["Coins"].AsNumber() >= coins; }, "coins", 300);
    }
};

TEST_F(FirstGameTest, BuyMergeRaceRecallAndSell) {
    const double startCoins = Coins();
    Buy(3);
    // One entry per cell: the unit's level, or a dot if empty. A star after the level means that
    // the unit is on the track.
    EXPECT_EQ(Board(), "1 1 1 .");
    EXPECT_LT(Coins(), startCoins - 300);

    // The merged car stands in the cell that the drag ends on, and the cell it began from is left
    // empty.
    DragCell(1, 0);
    EXPECT_EQ(Board(), "2 . 1 .");
    EXPECT_THAT(Look()["windows"].AsList(), ElementsAre("NewUnitDiscovered"));
    Tap("CloseButton");
    WaitFor([](const Value& look) { return look["windows"].AsList().empty(); }, "the window to close");
    EXPECT_EQ(BestUnit(), 2);

    const double beforeRace = Coins();
    SendToTrack(0);
    SendToTrack(2);
    EXPECT_EQ(Board(), "2* . 1* .");
    Wait(10);
    EXPECT_GT(Coins(), beforeRace);

    TapCell(0);
    TapCell(2);
    EXPECT_EQ(Board(), "2 . 1 .");
    const double afterRace = Coins();
    Wait(10);
    EXPECT_EQ(Coins(), afterRace);

    Sell(0);
    EXPECT_EQ(Board(), ". . 1 .");
    EXPECT_NEAR(Coins() - afterRace, 24, 0.01) << "a hundredth of the price of level 2";
}

TEST_F(FirstGameTest, ALevelUpBringsACellAndEverythingSurvivesARestart) {
    EXPECT_EQ(TextOf("NextCell/Line/Level"), "2");
    PlayUntilPlayerLevel(2);
    WaitFor([](const Value& look) { return look["cells"].AsList().size() == 5; }, "the new cell");
    Wait(4);
    EXPECT_EQ(TextOf("NextCell/Line/Level"), "3");

    // Puts the new fifth cell to use, so that the restart has to bring back both that cell and a
    // car racing from it.
    DragCell(0, 4);
    SendToTrack(4);
    ASSERT_EQ(Cell(4)["onTrack"], true) << Board();
    const Value before = Look();
    Restart();

    const Value after = Look();
    for (const char* member : {"cells", "playerLevel", "bestUnit", "track", "earningsPerSecond"}) {
        EXPECT_EQ(after[member].ToJson(), before[member].ToJson()) << member;
    }
    EXPECT_EQ(after["wallet"]["Diamonds"], before["wallet"]["Diamonds"]);
    // The car on the track goes on earning, so the coins may only have grown.
    EXPECT_GE(Coins(), before["wallet"]["Coins"].AsNumber());
}

TEST_F(FirstGameTest, AMergeSurvivesTheProcessBeingKilled) {
    Buy(2);
    DragCell(0, 1);
    const double coins = Coins();
    // No pause and no orderly exit: the purchases and the merge must already be on disk. Nothing
    // races, so the coins must match exactly.
    Kill();
    Start();
    EXPECT_EQ(Board(), ". 2 . .");
    EXPECT_EQ(Coins(), coins);
}

TEST_F(FirstGameTest, RefusalsGiveTheirHintAndCostNothing) {
    const Value buyButton = Named(Look()["controls"], "InstantBuyButton");
    Buy(3);
    EXPECT_FALSE(Shows("Not enough")) << "the purchase that empties the wallet is no refusal";
    double coins = Coins();
    TapAt(buyButton);
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Board(), "1 1 1 .");
    EXPECT_EQ(Coins(), coins);

    SendToTrack(0);
    SendToTrack(1);
    // Two cars fill this track, so the third stays in its cell.
    SendToTrack(2);
    EXPECT_TRUE(Shows("The track is full"));
    EXPECT_EQ(Board(), "1* 1* 1 .");
    DragCell(2, 0);
    EXPECT_TRUE(Shows("out racing"));
    EXPECT_EQ(Board(), "1* 1* 1 .");

    // Only racing cars pay, so the earning comes before the recall. After it the wallet stands
    // still. The first purchase then takes the last free cell, and the second must change neither
    // coins nor price.
    EarnAtLeast(400);
    TapCell(0);
    TapCell(1);
    Buy();
    coins = Coins();
    const std::string price = TextOf("Price/Amount");
    Buy();
    EXPECT_TRUE(Shows("No free space"));
    EXPECT_EQ(Board(), "1 1 1 1");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TextOf("Price/Amount"), price);
}

}  // namespace
}  // namespace test
