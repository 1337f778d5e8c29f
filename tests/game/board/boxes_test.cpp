/*
 * Tests how boxes arrive on the game board, when they open, and what survives hiding the board,
 * restarting or changing mode. Lay writes a board as words, one for each cell, and Board reads it
 * back in the same form. Tests advance simulated time and count free cells, so their waits are
 * tied to the box interval, which is 20 s unless a remote setting replaces it.
 */
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/unit_box_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "support/board_test.h"

namespace test {
namespace {

class BoxesTest : public BoardTest {
protected:
    // The wait for the next free box begins anew.
    static UnitBoxManager& FreshBoxes() {
        Mode().UnitBoxManager()->SetDefaultState();
        return *Mode().UnitBoxManager();
    }

    static int FreeCells() { return Mode().SlotManager()->GetNumFreeSlots(); }
    static void Empty(int cell) { Mode().SlotContentManager()->RemoveContentFromSlot(*Cell(cell)); }
};

TEST_F(BoxesTest, AFreeBoxDropsOnTimeOpensByItselfAndIsLostOnAFullBoard) {
    UnitBoxManager& boxes = FreshBoxes();
    int blocked = 0;
    boxes.SignalBoxSpawnBlocked.Add(this, [&] { ++blocked; });
    Lay("rate rate rate .");

    // Each call takes one second off the wait, so the box is due at 17 s and the cell is still
    // free at 16.8 s.
    for (int i = 0; i < 3; ++i) boxes.ReduceFreeBoxTime();
    RunSeconds(16.8);
    EXPECT_EQ(FreeCells(), 1);
    RunSeconds(9);
    EXPECT_EQ(Board(), "rate rate rate free1");
    RunSeconds(1.5);
    EXPECT_EQ(Board(), "rate rate rate 1");
    EXPECT_EQ(Cell(3)->ContentParent()->ChildCount(), 1) << "the opened box is back in its pool";

    RunSeconds(10);
    // The next box was due at 37 s, just before now, and found no free cell.
    EXPECT_EQ(blocked, 1);
    Empty(3);
    // The blocked box is not kept for later. The wait began anew at 37 s, so the cell stays free
    // at 56.3 s and is filled by 57.3 s.
    RunSeconds(19);
    EXPECT_EQ(FreeCells(), 1);
    RunSeconds(1);
    EXPECT_EQ(FreeCells(), 0);
}

TEST_F(BoxesTest, ABoxWaitsWhileTheBoardIsHidden) {
    Lay("shop1 . . .");
    MainScreen().SetForceHidden(true);
    RunSeconds(12);
    MainScreen().SetForceHidden(false);
    // Two visible frames must not be enough to open the box, so the hidden seconds are not made
    // up.
    RunFrames(2);
    EXPECT_EQ(Board(), "shop1 . . .");
}

TEST_F(BoxesTest, GoldenBoxesQueueForFreeCellsAcrossARestart) {
    Lay("rate . promo .");
    FreshBoxes().RequestGoldenBoxDelivery(4, false);
    RunSeconds(0.45);
    // Boxes arrive one after another: after 0.45 s one of the two free cells is still empty.
    EXPECT_EQ(FreeCells(), 1);
    RunSeconds(2);
    const std::string saved = Board();

    Restart();
    EXPECT_EQ(Board(), saved);
    // Two of the four boxes found a cell; the other two wait in the queue, which is kept across
    // the restart.
    EXPECT_EQ(Mode().UnitBoxManager()->NumQueuedGoldenCrates(), 2);
    for (const int cell : {0, 1, 2}) Empty(cell);
    RunSeconds(2);
    // Three cells were emptied and two queued boxes came, which leaves one.
    EXPECT_EQ(FreeCells(), 1);
}

TEST_F(BoxesTest, LostTimeIsMadeUpAtTheRemoteFrequencyUnlessThatIsNotPositive) {
    // 65 s hold two intervals of 30. Values of 0 and -5 fall back to 20 s and give three. An
    // interval of 10 would give six, but the board has four cells.
    for (const auto& [frequency, boxes] : {std::pair{"30", 2}, {"0", 3}, {"-5", 3}, {"10", 4}}) {
        RestartWithRemote(fmt::format(R"({{"free_unit_box_frequency": "{}"}})", frequency));
        Lay(". . . .");
        Mode().UnitBoxManager()->MakeUpLostTime(65);
        EXPECT_EQ(4 - FreeCells(), boxes) << frequency;
    }
}

// Time on a board before it is left and time away from it both count toward its next free box, whatever the length of
// the visits.
TEST_F(BoxesTest, GoingBackAndForthMoreOftenThanTheBoxesComeStillBringsThemAtTheirRate) {
    RestartWithRemote(R"({"free_unit_box_frequency": "10"})");
    Lay(". . . . . . . . . . . .");
    const auto occupied = [] { return Mode().SlotManager()->Slots().size() - Mode().SlotManager()->GetNumFreeSlots(); };
    const double start = Time::Unscaled();
    // No stay lasts longer than 3 s, so a wait that restarted on each visit would never reach 10
    // s. Changing mode takes time too: the stays alone add up to 37.5 s of the more than 60
    // required.
    for (int visit = 0; visit < 8; ++visit) {
        ChangeMode(OtherMode());
        RunSeconds(2 + 0.5 * (visit % 3));
        ChangeMode(GameMode::Main());
        RunSeconds(2 + 0.5 * (visit % 2));
    }
    const double elapsed = Time::Unscaled() - start;
    ASSERT_GT(elapsed, 60) << "each round trip is shorter than the wait for a box, and there are several of them";
    // One box either way is allowed, as one may be just due or still on its way when the count is
    // taken.
    EXPECT_NEAR(static_cast<double>(occupied()), std::floor(elapsed / 10), 1) << Board();
}

TEST_F(BoxesTest, ARemoteSwitchPutsTheHurryButtonInPlaceOfTheBuyButton) {
    const std::string buttons = "Screen/Hud/Bottom/MainButtons/Dock/Buttons/";
    // Without the remote setting the hurry button is inactive.
    EXPECT_FALSE(At(buttons + "FreeBoxButton")->IsActiveSelf());
    RestartWithRemote(R"({"instant_box_button": "true"})");
    EXPECT_FALSE(At(buttons + "InstantBuyButton")->IsActiveSelf());

    FreshBoxes();
    for (int i = 0; i < 5; ++i) Tap(At(buttons + "FreeBoxButton"));
    RunFrames();
    // Five taps take one second each off the 20, and the clock shows what is left.
    EXPECT_EQ(TextAt(buttons + "FreeBoxButton/Clock/Seconds"), "15");
    RunSeconds(15);
    EXPECT_EQ(Board(), "free1 . . .");
}

}  // namespace
}  // namespace test
