/*
 * Checks how the board gains cells as the player's level rises, when new cells become visible, and
 * what a restart restores. ReachLevel drives the growth, and frames must run afterwards for the
 * arrival to play out.
 */
#include "engine/ui/canvas_group.h"
#include "game/board/items/slot_content_manager.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/slots_so.h"
#include "game/world/skins/game_mode_skin.h"
#include "support/board_test.h"

namespace test {
namespace {

class SlotManagerTest : public BoardTest {
protected:
    // As the experience bar does once it has shown the level.
    static void ReachLevel(int level) {
        // The state changes before the signal goes out, so a listener that reads the level finds
        // the new one.
        CurrentEconomy().State()->SetPlayerLevel(level);
        CurrentEconomy().SignalOnPlayerLevelChanged.Dispatch(level);
    }

    static int CellCount() { return static_cast<int>(Mode().SlotManager()->Slots().size()); }
    // Demands full opacity, so a cell that is still fading in counts as unseen.
    static bool IsShown(int cell) { return Cell(cell)->GetComponent<CanvasGroup>()->Alpha == 1; }
};

TEST_F(SlotManagerTest, NewCellsArriveUnseenUnlessAnItemLandsInThem) {
    ReachLevel(2);
    RunFrames();
    ReachLevel(3);
    RunFrames(3);
    ASSERT_EQ(CellCount(), 6);
    EXPECT_TRUE(Mode().SlotManager()->IsTransitionInProgress());

    // Cells 4 and 5 are both new; the unit makes 5 visible at once while 4 still waits for its
    // arrival.
    Mode().SlotContentManager()->AddUnitToSlot(1, *Cell(5));
    RunFrames();
    EXPECT_FALSE(IsShown(4));
    EXPECT_TRUE(IsShown(5));

    RunSeconds(2);
    EXPECT_TRUE(IsShown(4));
    EXPECT_FALSE(Mode().SlotManager()->IsTransitionInProgress());
    EXPECT_FALSE(Cell(4)->Object().Parent()->Find("CellArrival"));
    Drop(5, Cell(4));
    EXPECT_EQ(Board(), ". . . . 1 .");
}

TEST_F(SlotManagerTest, ThePlaceholderGoesWithTheLastCell) {
    RunSeconds(3);
    EXPECT_TRUE(Shows("Lv."));
    ReachLevel(1000);
    RunSeconds(4);
    EXPECT_EQ(CellCount(), CurrentEconomy().MergeSlots());
    EXPECT_FALSE(Shows("Lv."));
}

TEST_F(SlotManagerTest, ASaveKeepsSurplusCellsAndLevelsAreCappedAtTheLastLook) {
    Lay("1 2* gold2 . rate 1");
    std::static_pointer_cast<UnitSO>(Cell(5)->Data()->Content())->Level = 99;
    // The level was written straight into the stored content, so the save has to be marked as
    // changed by hand before the restart.
    Mode().SaveData()->Slots()->MarkChanged();
    Restart();
    EXPECT_EQ(Board(), fmt::format("1 2* gold2 . rate {}", Mode().GameModeSkin()->GetUnitSkinCount()));

    Mode().SlotContentManager()->ClearAllSlots();
    EXPECT_EQ(Board(), ". . . . rate .");
}

}  // namespace
}  // namespace test
