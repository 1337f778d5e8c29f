/*
 * Drives a scroll view and a recycling list with simulated fingers, wheel notches and frames, then
 * reads back their positions. A pixel on the screen is two units of the canvas, so a finger's
 * travel counts double. The view's vertical normalized position is 1 at the top, while the list's
 * is 0 at its start. RecyclingListTest is itself the source that its lists ask for counts, sizes
 * and cells.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/screen_geometry.h"
#include "support/touch_test.h"

namespace test {
namespace {

class ScrollViewTest : public TouchTest {
protected:
    Ref<SceneObject> _canvas = MakeCanvas(R"(
        View:
          size: [400, 1000]
          components: {RectMask: {}, ScrollView: {Content: Rows}}
          children:
            Rows:
              anchor: top-edge
              pivot: [0.5, 1]
              size: [0, 5000]
              children: {Buy: {anchor: top, at: [0, -500], size: 200, components: {Image: {}, Button: {}}}})");
    Ref<ScrollView> _view = _canvas->GetComponentInChildren<ScrollView>();
};

TEST_F(ScrollViewTest, TakesTheFingerFromAButtonFollowsItAndCoasts) {
    const auto button = _canvas->GetComponentInChildren<Button>();
    int clicks = 0;
    button->OnClick.Add(this, [&] { ++clicks; });
    Tap(button);
    // 200 pixels, of which the first 10 only begin the drag.
    Drag(button, {270, 680}, 20 * FrameSeconds);
    // The tap made this one click. The drag begins on the button too, but the view takes the
    // finger over, so letting go adds no second click.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NEAR(_view->ScrollPosition(), 400, 5);

    RunSeconds(0.3);
    // A finger put down while the rows still coast has to stop them where they are, without a
    // jump.
    PointerDown({270, 400});
    const float caughtAt = _view->ScrollPosition();
    EXPECT_GT(caughtAt, 600);
    RunSeconds(0.3);
    EXPECT_EQ(_view->ScrollPosition(), caughtAt);
}

TEST_F(ScrollViewTest, DoesNotCoastAfterTheFingerHasRested) {
    PointerDown({270, 300});
    PointerMove({270, 320});
    // The move to 320 has already begun the drag, so only these 100 pixels scroll, which makes 200
    // units.
    PointerMove({270, 420});
    RunSeconds(0.4);
    PointerUp({270, 420});
    RunSeconds(1);
    EXPECT_NEAR(_view->ScrollPosition(), 200, 0.1f);
}

TEST_F(ScrollViewTest, SpringsBackToEitherEndAtAnyFrameRate) {
    Drag({270, 700}, {270, 300});
    // 400 pixels would be 800 units, but past the end the content follows less than the finger
    // moves. Negative positions lie before the top.
    EXPECT_THAT(_view->ScrollPosition(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
    RunSeconds(1.5);
    EXPECT_EQ(_view->VerticalNormalizedPosition(), 1);

    // The range is 5000 - 1000 = 4000, so 0.75 stands for position 1000. After the quick drag,
    // frames as long as 0.3 s must still settle on the end exactly and not swing around it.
    _view->SetNormalizedPosition(0.75f);
    Drag({270, 300}, {270, 700}, 0.1);
    for (int frame = 0; frame < 8; ++frame) RunFrame(0.3);
    EXPECT_EQ(_view->ScrollPosition(), 4000);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndADisabledViewKeepsStill) {
    const auto positionAfterWheel = [&](float notches) {
        Input::PushWheel(notches, {270, 300});
        RunFrames();
        return _view->ScrollPosition();
    };
    // One notch is 160 units. Five back from 320 would reach -480, so the position is held at 0.
    EXPECT_EQ(positionAfterWheel(-2), 320);
    EXPECT_EQ(positionAfterWheel(5), 0);
    _view->SetEnabled(false);
    Drag({270, 300}, {270, 600});
    EXPECT_EQ(positionAfterWheel(-2), 0);
}

// Every tenth row is a heading, twice as long as the others.
class RecyclingListTest : public TouchTest, public IRecyclingListSource {
protected:
    int GetCellCount() override { return _count; }
    float GetCellSize(int index) override { return index % 10 == 0 ? 190 : 90; }
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int index) override {
        return list.TakeCell(*_canvas->Find(index % 10 == 0 ? "Heading" : "Row"));
    }

    Ref<RecyclingList> MakeList(const std::string& direction) {
        const auto list = Make(
                              "{size: 400, children: {Rows: {}}, components: {RecyclingList: "
                              "{Content: Rows, Spacing: 10, Padding: 20, Direction: " +
                                  direction + "}}}",
                              _canvas)
                              ->GetComponent<RecyclingList>();
        list->SetSource(this);
        list->ReloadData();
        return list;
    }

    static std::string Shown(const RecyclingList& list) {
        std::string text;
        for (const auto& cell : list.ActiveCells()) text += fmt::format("{}{} ", cell->Name(), cell->DataIndex());
        return text;
    }

    Ref<SceneObject> _canvas = MakeCanvas(R"(
        Heading: {active: false, components: {RecyclingCell: {}}}
        Row: {active: false, components: {RecyclingCell: {}}})");
    int _count = 1000;
};

TEST_F(RecyclingListTest, ShowsTheRowsInSightWithAHandfulOfObjects) {
    // The list reaches 100 pixels either side of (270, 480). Its last row is 45 pixels long and
    // ends 10 pixels of padding before the edge, so its middle lies 32.5 inside: 380 + 32.5 =
    // 412.5.
    const std::pair<std::string, Vec2> lastRowCentres[] = {{"Vertical", {270, 412.5f}}, {"Horizontal", {337.5f, 480}}};
    for (const auto& [direction, centre] : lastRowCentres) {
        const auto list = MakeList(direction);
        // The heading fills 20 to 210 and rows follow every 100 units from 220, so a window of 400
        // ends inside Row2. At 1000, Row8 still shows its last 10 units.
        EXPECT_EQ(Shown(*list), "Heading0 Row1 Row2 ");
        list->SetScrollPosition(1000);
        EXPECT_EQ(Shown(*list), "Row8 Row9 Heading10 Row11 ");

        // Walking through the whole list shows that cells are reused: the content's children stay
        // at six or fewer instead of growing with the rows passed.
        for (int step = 0; step <= 300; ++step) list->SetNormalizedPosition(static_cast<float>(step) / 300);
        EXPECT_EQ(Shown(*list), "Row996 Row997 Row998 Row999 ");
        EXPECT_LE(list->Content().Object().ChildCount(), 6);
        const Rect last = ScreenBounds(list->ActiveCells().back()->GetTransform());
        EXPECT_LT(glm::distance(last.Center(), centre), 0.1f) << direction;
        EXPECT_NEAR(last.Width + last.Height, (360 + 90) / 2, 0.1f);
    }
}

TEST_F(RecyclingListTest, ReloadsAtASavedPositionAndToFewerRows) {
    const auto list = MakeList("Vertical");
    Drag({270, 400}, {270, 560});
    RunSeconds(3);
    const std::string shown = Shown(*list);
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Heading0")));
    list->ReloadData(list->NormalizedPosition());
    EXPECT_EQ(Shown(*list), shown);

    // Two rows with their gap and padding take 330 of the 400 units, so there is nothing to scroll
    // and the requested 0.5 becomes 0.
    _count = 2;
    list->ReloadData(0.5f);
    EXPECT_EQ(Shown(*list), "Heading0 Row1 ");
    EXPECT_EQ(list->NormalizedPosition(), 0);
    _count = 0;
    list->ReloadData();
    EXPECT_EQ(Shown(*list), "");
}

}  // namespace
}  // namespace test
