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

    static void PlayBoard(const std::vector<int>& levels) {
        GlobalData::AppData()->SetHasEverActivatedAutoMerge(true);
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(10);
        for (int i = 0; i < std::ssize(levels); ++i) {
            GameMode::Current()->SlotContentManager()->AddUnitToSlot(levels[i], Cell(i));
        }
        Manager().AddSeconds(100);
    }
};

TEST_F(AutoHandManagerTest, SellsTheCheapestUnitOfACloggedBoardEvenFromTheTrack) {
    Wallet().SetCoins(1e12);
    PlayBoard({9, 2, 8, 7});
    ASSERT_TRUE(GameMode::Current()->SlotManager()->AreSlotsOccupied());
    Cell(1).ContentAs<SlotUnitController>()->SetIsEarning(true);

    RunSeconds(10);
    EXPECT_FALSE(Cell(1).IsOccupied());
    EXPECT_EQ(GameMode::Current()->SlotManager()->GetNumFreeSlots(), 1);
}

TEST_F(AutoHandManagerTest, AChangeOfModeCancelsTheDragAndKeepsTheTime) {
    PlayBoard({3, 3});
    ASSERT_TRUE(RunUntil(&SlotDragEvents::IsDragInProgress));
    Manager().RequestResetState();
    EXPECT_FALSE(SlotDragEvents::IsDragInProgress());
    EXPECT_FALSE(Manager().HelpHand()->IsRunning());

    RunSeconds(5);
    ChangeMode(OtherMode());
    EXPECT_NEAR(Manager().AutoHandTimer()->GetRemainingTimeInSeconds(), 98, 2);
    EXPECT_NE(Manager().CooldownTimer()->State(), TimerState::Running);
}

}  // namespace
}  // namespace test
