/*
 * Runs a board with the automatic hand switched on and checks what it sells, drags and merges, and
 * how its remaining time fares over a change of mode. PlayBoard sets up the conditions, fills the
 * cells and grants the hand 100 seconds; Levels reads the board back so that states can be
 * compared. The helpers look up GameMode::Current() on every call, so after a change of mode the
 * same call reaches the other mode's board.
 */
#include "game/board/hints/auto_hand_manager.h"

#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "support/game_test.h"

namespace test {
namespace {

class AutoHandManagerTest : public GameTest {
protected:
    static AutoHandManager& Manager() { return *GameMode::Current()->AutoHandManager(); }
    static SlotController& Cell(int index) { return *GameMode::Current()->SlotManager()->GetSlotController(index); }

    // Puts levels[i] into cell i, so {9, 2, 8, 7} leaves level 2 in cell 1. The list must not be
    // longer than the current mode's row of cells.
    static void PlayBoard(const std::vector<int>& levels) {
        GlobalData::AppData()->SetHasEverActivatedAutoMerge(true);
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
        for (int i = 0; i < std::ssize(levels); ++i) {
            GameMode::Current()->SlotContentManager()->AddUnitToSlot(levels[i], Cell(i));
        }
        Manager().AddSeconds(100);
    }

    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (const Ref<SlotController>& cell : GameMode::Current()->SlotManager()->Slots()) {
            // A cell without a unit counts as 0, whether it is empty or holds some other content.
            const auto unit = cell->ContentAs<SlotUnitController>();
            levels.push_back(unit ? unit->Level() : 0);
        }
        return levels;
    }
};

TEST_F(AutoHandManagerTest, SellsTheCheapestUnitOfACloggedBoardEvenFromTheTrack) {
    Wallet().SetCoins(1e12);
    // Four different levels leave no pair to merge, so a sale is the way to free a cell.
    PlayBoard({9, 2, 8, 7});
    ASSERT_TRUE(GameMode::Current()->SlotManager()->AreSlotsOccupied());
    Cell(1).ContentAs<SlotUnitController>()->SetIsEarning(true);

    RunSeconds(10);
    EXPECT_FALSE(Cell(1).IsOccupied());
    EXPECT_EQ(GameMode::Current()->SlotManager()->GetNumFreeSlots(), 1);
}

TEST_F(AutoHandManagerTest, AChangeOfModeCancelsTheDragAndKeepsTheTime) {
    PlayBoard({3, 3});
    const std::vector<int> before = Levels();
    ASSERT_TRUE(RunUntil(&SlotDragEvents::IsDragInProgress));
    RunSeconds(0.1);
    // Called directly in the middle of a drag, to test the reset apart from the rest of a change
    // of mode.
    Manager().RequestResetState();
    EXPECT_FALSE(SlotDragEvents::IsDragInProgress());
    EXPECT_FALSE(Manager().HelpHand()->IsRunning());
    RunSeconds(0.5);
    EXPECT_EQ(Levels(), before) << "the unit that the hand held is back in its cell, and nothing else moved";

    RunSeconds(5);
    ChangeMode(OtherMode());
    // More than five seconds have been run since the 100 were granted, yet 96 to 100 must remain,
    // so the timer cannot have counted them all.
    EXPECT_NEAR(Manager().AutoHandTimer()->GetRemainingTimeInSeconds(), 98, 2);
    EXPECT_NE(Manager().CooldownTimer()->State(), TimerState::Running);
}

// Its time only passes while the player can watch it play: not under the splash of a change of mode.
TEST_F(AutoHandManagerTest, AChangeOfModeTakesNoneOfTheHandsTime) {
    PlayBoard({1});
    RunSeconds(1);
    float beforeThePause = 0;
    MainScreen().ChangeMode(OtherMode());
    for (int frame = 0; frame < 600 && !Manager().IsPaused(); ++frame) {
        // Read before each frame, so when the loop ends this holds the value from just before the
        // frame that paused the hand.
        beforeThePause = Manager().AutoHandTimer()->GetRemainingTimeInSeconds();
        RunFrames();
    }
    ASSERT_TRUE(Manager().IsPaused());
    ASSERT_TRUE(RunUntil([] { return MainScreen().Ready(); }));
    EXPECT_NEAR(Manager().AutoHandTimer()->GetRemainingTimeInSeconds(), beforeThePause, 0.1);
}

// Under the splash the new board is not yet where it will be shown: the hand waits for it rather than pressing where
// nothing will be.
TEST_F(AutoHandManagerTest, TheFirstGestureAfterAChangeOfModeTakesHoldOfWhatItAimsAt) {
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
    // The pair goes onto the main board before the mode changes; PlayBoard then grants the time on
    // the other board.
    for (const int cell : {0, 3}) GameMode::Current()->SlotContentManager()->AddUnitToSlot(3, Cell(cell));
    ChangeMode(OtherMode());
    PlayBoard({1});

    // The hand's drags on the main board from the tap on, until the pair has merged.
    int drags = 0;
    bool wasDragging = false;
    const auto merged = [] { return GameMode::IsMainModeCurrent() && std::ranges::count(Levels(), 4) == 1; };
    MainScreen().ChangeMode(GameMode::Main());
    for (int frame = 0; frame < 600 && !merged(); ++frame) {
        const auto gesture = Manager().HelpHand()->CurrentGesture();
        const bool isDragging = gesture && gesture->To && GameMode::IsMainModeCurrent();
        // Counts only the frame on which a drag begins, so one drag that lasts many frames adds
        // one.
        if (isDragging && !wasDragging) ++drags;
        wasDragging = isDragging;
        RunFrames();
    }
    ASSERT_TRUE(merged());
    EXPECT_EQ(drags, 1) << "the first drag of the hand merged the pair";
}

}  // namespace
}  // namespace test
