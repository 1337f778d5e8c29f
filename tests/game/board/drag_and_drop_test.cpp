/*
 * Drives the board with simulated fingers and checks where units end up, what is drawn and which
 * events are heard. Lay() sets the cells from a text and Board() reads them back in the same
 * notation, in which 1 is a resting unit, 1* one that earns on the track and free1 a closed box.
 * Drop() and Drag() make a whole gesture, while PickUp() leaves the finger down, so that a test
 * can act in mid-drag. The waits matter, as merges, lights and mode changes play out over time.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_item.h"
#include "game/board/track/earning_area.h"
#include "game/model/events/game_events.h"
#include "game/world/drag/trash_bin.h"
#include "support/board_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class DragAndDropTest : public BoardTest {
protected:
    // Presses at the cell and moves 20 px to the right, so that the press turns into a drag. The
    // finger stays down until PointerUp().
    void PickUp(int cell, int finger = 0) {
        PointerDown(Cell(cell), finger);
        PointerMove(ScreenSpot(Cell(cell)).Point + Vec2(20, 0), finger);
    }

    // An x for each cell that is lit as a match.
    std::string Highlights() {
        // Alpha is read after a wait of 0.15 s. Anything above 0 counts as lit, so a light still
        // on its way out would show as x too.
        RunSeconds(0.15);
        std::string lit;
        for (const Ref<SlotController>& slot : Mode().SlotManager()->Slots()) {
            lit += slot->Object().Find("Content/Match")->GetComponent<CanvasGroup>()->Alpha > 0 ? 'x' : '.';
        }
        return lit;
    }

    // The cell must hold something, as its content is followed without a check. A picture that is
    // visible but away from its local origin does not count.
    static bool ShowsSolidUnit(int cell) {
        const Ref<SceneObject> picture = Cell(cell)->Content()->ItemObject().Find("Body/Picture");
        return picture->GetComponent<Image>()->IsVisible() && picture->GetTransform().LocalPosition() == Vec3(0);
    }

    static Ref<TrashBin> Bin() { return Scenes::FindComponent<TrashBin>(); }
    static bool CursorShows() { return At("Overlay/DragCursor/Picture")->IsActiveSelf(); }
};

TEST_F(DragAndDropTest, ADropOnACellMergesSwapsMovesOrIsRefused) {
    // Two of the nine rows merge, the plain pair and the gold one, so the XP at the end is twice
    // that of one level 1 merge: swaps, moves and refusals must add none. The 40 40 row stays a
    // pair.
    const std::pair<std::string, std::string> cases[] = {
        {"1 1 . .", ". 2 . ."},         {"1 2 . .", "2 1 . ."},     {"1 . . .", ". 1 . ."},
        {"40 40 . .", "40 40 . ."},     {"1 1* . .", "1 1* . ."},   {"1* 1 . .", "1* 1 . ."},
        {"1 free1 . .", "1 free1 . ."}, {"gold1 1 . .", ". 2 . ."}, {"rate 1 . .", "1 rate . ."},
    };
    for (const auto& [before, after] : cases) {
        Lay(before);
        Drop(0, Cell(1));
        EXPECT_EQ(Board(), after) << "from " << before;
    }
    EXPECT_EQ(CurrentEconomy().PlayerLevelXP(), 2 * CurrentEconomy().GetUnitMergeXP(1));
}

TEST_F(DragAndDropTest, RemoteSwitchesLetUnitsOnTheTrackAndBoxesTakePart) {
    RestartWithRemote(R"({"allow_merge_units_on_track": "true", "allow_drag_units_on_track": "true",
                          "allow_merge_into_box": "true"})");
    // The two earning 1s become a resting 2 in cell 1, which leaves the road empty. That 2 then
    // goes into the box holding a 2 and makes the 3 in cell 2.
    Lay("1* 1* free2 3");
    Drop(0, Cell(1));
    EXPECT_EQ(Mode().EarningArea()->GetNumberOfUnitsOnRoad(), 0);
    Drop(1, Cell(2));
    EXPECT_EQ(Board(), ". . 3 3");
}

TEST_F(DragAndDropTest, OnlyMatchesLightUpAlsoWhenTheDragOpensABox) {
    Lay("1 free1 1 1* 2 .");
    PickUp(1);
    // The drag has opened the box in cell 1 into a plain 1. Cells 0 and 2 match it; the 1 that
    // earns in cell 3 does not, nor does the unit's own cell.
    EXPECT_EQ(Highlights(), "x.x...");
    EXPECT_TRUE(CursorShows());

    PickUp(4, 1);
    PointerUp(Cell(5), 1);
    EXPECT_EQ(SlotDragEvents::CurrentlyDraggedSlot(), Cell(1)) << "a second finger does nothing";

    PointerUp(Cell(1));
    EXPECT_EQ(Highlights(), "......");
    EXPECT_FALSE(CursorShows());
    EXPECT_EQ(Board(), "1 1 1 1* 2 .");
}

TEST_F(DragAndDropTest, ANearMissMergesOnlyIfItIsQuickAndClose) {
    // The finger crosses the target cell and is let go above it. At 90 px a release after 0.1 s
    // still merges, one after 0.3 s does not, and at 300 px even the quick one fails.
    const struct {
        double Seconds;
        float Pixels;
        std::string After;
    } cases[] = {{0.1, 90, ". 2 . ."}, {0.3, 90, "1 1 . ."}, {0.1, 300, "1 1 . ."}};
    for (const auto& c : cases) {
        Lay("1 1 . .");
        const Vec2 above = ScreenSpot(Cell(1)).Point + Vec2(0, c.Pixels);
        PickUp(0);
        PointerMove(Cell(1));
        PointerMove(above);
        RunSeconds(c.Seconds);
        PointerUp(above);
        RunSeconds(1);
        EXPECT_EQ(Board(), c.After) << c.Seconds << " s, " << c.Pixels << " px";
        EXPECT_TRUE(ShowsSolidUnit(1));
    }
}

TEST_F(DragAndDropTest, TheNewUnitCanBeTakenAwayBeforeItsReveal) {
    Lay("1 1 2 2");
    Drag(Cell(0), Cell(1));
    // Cell 0 is empty since the merge, so the fresh 2 moves there and leaves the 2s beside it
    // alone.
    Drag(Cell(1), Cell(0), 0.05);
    RunSeconds(1);
    EXPECT_TRUE(ShowsSolidUnit(0));

    // Merged again at once, its object goes back to the pool and is reused while the first effect still runs.
    Lay("1 1 2 .");
    Drag(Cell(0), Cell(1));
    Drag(Cell(1), Cell(2), 0.05);
    RunSeconds(1);
    EXPECT_EQ(Board(), ". . 3 .");
    EXPECT_TRUE(ShowsSolidUnit(2));
    // An object left behind by the first merge would still hang under cell 1, or as a second child
    // under cell 2.
    EXPECT_EQ(Cell(1)->ContentParent()->ChildCount(), 0);
    EXPECT_EQ(Cell(2)->ContentParent()->ChildCount(), 1);
}

// Dropped as a change of mode begins, while the splash comes in over the board: the new unit's window would stand
// over the next mode, building a unit whose parts went with the mode it was found in, and could never close.
TEST_F(DragAndDropTest, ANewLevelFoundAsTheModeChangesOpensNoWindow) {
    std::vector<std::string> heard;
    const auto events = TavrinGame::EventAggregator();
    events->Register<EventNewUnitLevelReached>(this, [&] { heard.emplace_back("reached"); });
    events->Register<EventNewUnitLevelDiscovered>(this, [&] { heard.emplace_back("discovered"); });
    Mode().SlotContentManager()->ClearAllSlots();
    for (int i = 0; i < 2; ++i) Mode().SlotContentManager()->AddUnit(1);
    // Level 2 has to be new to this run and, with 1 as the highest level of any run, new for good.
    // Otherwise no window would be due and its absence would prove nothing.
    CurrentEconomy().ResetCurrentLastUnitLevelDiscovered();
    CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(1);
    PickUp(0);
    PointerMove(Cell(1));
    RunSeconds(0.1);
    // Started on the screen itself, since the release has to fall into the change while Ready() is
    // still false.
    MainScreen().ChangeMode(OtherMode());
    RunSeconds(0.05);
    ASSERT_FALSE(MainScreen().Ready());
    PointerUp(Cell(1));
    ASSERT_THAT(heard, ::testing::Contains("reached")) << "merged under the splash coming in";
    ASSERT_TRUE(RunUntil([] { return MainScreen().Ready(); }));
    RunSeconds(1);
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::NewUnitDiscovered));
    EXPECT_THAT(heard, ElementsAre("reached", "discovered")) << "found as in an earlier run";
}

TEST_F(DragAndDropTest, OnlyALevelNeverSeenInAnyRunOpensTheWindow) {
    std::vector<std::string> heard;
    const auto events = TavrinGame::EventAggregator();
    events->Register<EventNewUnitLevelReached>(this, [&] { heard.emplace_back("reached"); });
    events->Register<EventNewUnitLevelDiscovered>(this, [&] { heard.emplace_back("discovered"); });
    events->Register<EventNewUnitLevelWindowClosed>(this, [&] { heard.emplace_back("closed"); });
    // Forgets what was heard and makes a 2 from two fresh 1s, so each call reports only its own
    // merge.
    const auto mergeFirstPair = [&] {
        heard.clear();
        Mode().SlotContentManager()->ClearAllSlots();
        for (int i = 0; i < 2; ++i) Mode().SlotContentManager()->AddUnit(1);
        Drop(0, Cell(1));
    };

    mergeFirstPair();
    EXPECT_THAT(heard, ElementsAre("reached", "discovered"));
    ASSERT_TRUE(TavrinGame::WindowMgr()->CloseWindowImmediately(WindowID::NewUnitDiscovered));
    EXPECT_EQ(heard.back(), "closed");

    // Level 2 is already reached in this run, so the same merge is silent.
    mergeFirstPair();
    EXPECT_THAT(heard, ElementsAre());

    // Forgets the run but not the lifetime record. The closed event then comes without any window
    // and ahead of discovered, so a listener cannot count on a window having been open.
    CurrentEconomy().ResetCurrentLastUnitLevelDiscovered();
    mergeFirstPair();
    EXPECT_THAT(heard, ElementsAre("reached", "closed", "discovered"));
    EXPECT_TRUE(TavrinGame::WindowMgr()->OpenedWindows().empty());
}

TEST_F(DragAndDropTest, TheBinAsksBeforeItTakesASpecialBox) {
    // Drops cell 0 in the bin and answers, Right for yes and Left for no. A no keeps the box, so
    // the second call starts from the same board.
    const auto answer = [&](bool yes) {
        Drop(0, Bin());
        EXPECT_TRUE(Shows("Yes"));
        Tap(TavrinGame::WindowMgr()->MainUI->Object().Find(yes ? "Confirmation/Panel/Buttons/Right"
                                                               : "Confirmation/Panel/Buttons/Left"));
        RunSeconds(0.5);
    };
    Lay("rate promo 20 .");
    answer(false);
    EXPECT_EQ(Board(), "rate promo 20 .");
    answer(true);
    EXPECT_EQ(Board(), ". promo 20 .");
    EXPECT_GT(CurrentEconomy().RateAppUnitLevel(), 21);
}

TEST_F(DragAndDropTest, TheBinStaysAwayFromADragThatTheGameMakes) {
    Lay("1 . . .");
    const auto showsBin = [&](bool suppress) {
        AutoHandPointerEventData data;
        data.SuppressButtonSwitching = suppress;
        const auto drag = Cell(0)->GetComponent<SlotDragEvents>();
        drag->OnBeginDrag(data);
        // Read between begin and end with no frame run in between, so the flag has to switch at
        // once.
        const bool shows = Bin()->Object().Find("Face")->GetComponent<CanvasGroup>()->BlocksRaycasts;
        drag->OnEndDrag(data);
        return shows;
    };
    EXPECT_FALSE(showsBin(true));
    EXPECT_TRUE(showsBin(false));
}

TEST_F(DragAndDropTest, AChangeOfModeCancelsTheDragAndKeepsTheBoard) {
    Lay("1 1 2* free1");
    // The box is tapped moments before the change, and the board still comes back with a 1 in cell
    // 3.
    Tap(Cell(3));
    PickUp(0);
    PointerMove(Cell(1));
    ChangeMode(OtherMode());
    EXPECT_FALSE(SlotDragEvents::IsDragInProgress());
    EXPECT_FALSE(CursorShows());
    EXPECT_EQ(Bin()->Object().Find("Face")->GetComponent<CanvasGroup>()->Alpha, 0);
    // Let go over the other mode, the finger must not put anything on its board.
    PointerUp(Cell(1));
    EXPECT_EQ(Board(), ". . . .");

    ChangeMode(GameMode::Main());
    EXPECT_EQ(Board(), "1 1 2* 1");
    EXPECT_EQ(Mode().EarningArea()->GetNumberOfUnitsOnRoad(), 1);
    RunSeconds(3);
    EXPECT_TRUE(ShowsSolidUnit(0));
    EXPECT_TRUE(Shows("Lv."));
}

}  // namespace
}  // namespace test
