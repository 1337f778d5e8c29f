/*
 * Builds small scenes from text, lets layout groups, fitters and elements arrange them, and
 * compares the children's places with numbers that can be worked out by hand. Some steps call
 * Layout::Rebuild directly; the others change a size or a child and run frames, so they also check
 * that layout notices the change unasked. Placement turns the result into one line of text,
 * counted down from the top left although y grows upwards in the scene.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/layout/layout_element.h"
#include "support/engine_test.h"

namespace test {
namespace {

using LayoutTest = EngineTest;

// Each active child as "left,top widthxheight", measured from the parent's top left corner.
std::string Placement(const Ref<SceneObject>& parent) {
    // Both rectangles are measured from their own object's pivot, so position plus rectangle gives
    // the child's edge whatever its pivot. In a 200 wide parent with a central pivot, whole.X is
    // -100, and an edge at -55 comes out as 45.
    const Rect whole = parent->GetTransform().LocalRect();
    std::string text;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = child->GetTransform().LocalRect();
        const Vec2 at = child->GetTransform().LocalPosition();
        text += fmt::format("{}{},{} {}x{}", text.empty() ? "" : " | ", RoundToInt(at.x + rect.X - whole.X),
                            RoundToInt(whole.Max().y - at.y - rect.Max().y), RoundToInt(rect.Width),
                            RoundToInt(rect.Height));
    }
    return text;
}

TEST_F(LayoutTest, GroupsShareTheirRoom) {
    const std::string plain = "A: {size: [40, 20], pivot: [0, 1]}, B: {size: [60, 40], pivot: [1, 0]}";
    const auto elements = [](const std::string& a, const std::string& b) {
        return "A: {size: 10, components: {LayoutElement: {" + a + "}}}, B: {size: 10, components: {LayoutElement: {" +
               b + "}}}";
    };
    const std::string controlled = "HorizontalLayoutGroup: {ControlWidth: true, Alignment: TopLeft}";
    // 40 + 10 + 60 leaves 90 of 200, so the centred row starts at 45. ExpandWidth shares the spare
    // 100 evenly and centres each child in its wider slot. Under ControlWidth, preferred 20 and 60
    // leave 120, shared 1 to 3 as 30 and 90. Where minimums of 100 fit but preferred sizes of 300
    // do not, both sums meet halfway, giving 150 and 50; two minimums of 150 overflow. Two 80 wide
    // grid cells and a gap fit in 200, a third does not.
    const std::array<std::string, 3> cases[] = {
        {"HorizontalLayoutGroup: {Spacing: 10}", plain, "45,40 40x20 | 95,30 60x40"},
        {"HorizontalLayoutGroup: {Alignment: BottomRight, Padding: [1, 2, 3, 4]}", plain, "97,76 40x20 | 137,56 60x40"},
        {"HorizontalLayoutGroup: {ExpandWidth: true, Alignment: Top}", plain, "25,0 40x20 | 115,0 60x40"},
        {"VerticalLayoutGroup: {Reverse: true, Alignment: TopLeft}", plain, "0,40 40x20 | 0,0 60x40"},
        {"VerticalLayoutGroup: {ControlWidth: true, ExpandWidth: true, Padding: 10}", plain,
         "10,20 180x20 | 10,40 180x40"},
        {controlled, elements("Preferred: 20, Flexible: 1", "Preferred: 60, Flexible: 3"), "0,0 50x10 | 50,0 150x10"},
        {controlled, elements("Min: 100, Preferred: 200", "Preferred: 100"), "0,0 150x10 | 150,0 50x10"},
        {controlled, elements("Min: 150", "Min: 150"), "0,0 150x10 | 150,0 150x10"},
        {controlled, elements("IgnoreLayout: true", "Preferred: 30"), "95,45 10x10 | 0,0 30x10"},
        {"GridLayoutGroup: {CellSize: [80, 30], Spacing: 10}", plain + ", C: {}",
         "15,15 80x30 | 105,15 80x30 | 60,55 80x30"},
        {"GridLayoutGroup: {CellSize: 30, Columns: 1, Alignment: TopLeft}", plain, "0,0 30x30 | 0,30 30x30"},
    };
    for (const auto& [group, children, expected] : cases) {
        const auto parent = Make("{size: [200, 100], components: {" + group + "}, children: {" + children + "}}");
        Layout::Rebuild(*parent);
        EXPECT_EQ(Placement(parent), expected) << group << " with " << children;
    }
}

TEST_F(LayoutTest, AChangeDeepInNestedGroupsSettlesInTheSameFrame) {
    const auto list = Make(R"(
        size: [100, 0]
        components:
          VerticalLayoutGroup: {Spacing: 10, ControlWidth: true, ExpandWidth: true, ControlHeight: true}
          ContentSizeFitter: {Height: Preferred}
        children:
          Header: {components: {LayoutElement: {Preferred: [-1, 20]}}}
          Grid:
            components: {GridLayoutGroup: {CellSize: 50}}
            children: {A: {}, B: {}, C: {}})");
    // The changes pile up on one list, so each expected height builds on the steps before it.
    const auto heightAfter = [&](const std::function<void()>& change) {
        change();
        RunFrames();
        return list->GetTransform().Size().y;
    };
    // Two cells of 50 fit across 100, so three cells take two rows: 20 + 10 + 100 = 130. Hiding C
    // leaves one row, 80; the taller header makes 100; a width of 60 leaves one column of two
    // rows, 150; without the header its gap goes too.
    EXPECT_EQ(heightAfter([] {}), 130);
    EXPECT_EQ(heightAfter([&] { list->Find("Grid/C")->SetActive(false); }), 80);
    EXPECT_EQ(heightAfter([&] { list->Find("Header")->GetComponent<LayoutElement>()->SetPreferredSize({-1, 40}); }),
              100);
    EXPECT_EQ(heightAfter([&] { list->GetTransform().SetSize({60, 0}); }), 150);
    EXPECT_EQ(heightAfter([&] { list->Find("Header")->Destroy(); }), 100);
    EXPECT_EQ(Placement(list), "0,0 60x100");
}

TEST_F(LayoutTest, AGroupFollowsChildrenThatSizeThemselves) {
    const auto row = Make(R"(
        size: [200, 10]
        components: {HorizontalLayoutGroup: {Alignment: TopLeft}}
        children:
          Fitted: {size: 10, components: {LayoutElement: {Preferred: 70}, ContentSizeFitter: {Width: Preferred}}}
          Plain: {size: 10}
          Last: {size: 10})");
    // Fitted takes its 70 from its own fitter, not from the group, so it has to be sized before
    // the row is placed; otherwise Plain would stand at 10.
    Layout::Rebuild(*row);
    EXPECT_EQ(Placement(row), "0,0 70x10 | 70,0 10x10 | 80,0 10x10");

    // No rebuild is asked for here: the child's new size alone has to move Last from 80 to 100.
    row->Find("Plain")->GetTransform().SetSize({30, 10});
    RunFrames();
    EXPECT_EQ(Placement(row), "0,0 70x10 | 70,0 30x10 | 100,0 10x10");
}

// A column as wide as the screen up to its cap, with what is anchored at its edge, follows the screen as it changes.
TEST_F(LayoutTest, AColumnTakesItsParentsWidthUpToItsCap) {
    const auto screen = Make(R"(
        size: [1000, 400]
        children:
          Column:
            anchor: stretch-y
            size: [800, 0]
            components: {ParentWidthFitter: {Max: 1100}}
            children: {Edge: {anchor: top-left, at: [50, -50], size: 20}})");
    const Ref<SceneObject> edge = screen->Find("Column/Edge");
    const auto columnAfter = [&](float screenWidth) {
        screen->GetTransform().SetSize({screenWidth, 400});
        RunFrames();
        // The screen is centred on the origin, so Edge lies 50 to the right of minus half the
        // column's width. At 1300 the column stops at its cap of 1100: -550 + 50 = -500.
        return Placement(screen) + " edge at " + std::to_string(RoundToInt(edge->GetTransform().Position().x));
    };
    EXPECT_EQ(columnAfter(1000), "0,0 1000x400 edge at -450");
    EXPECT_EQ(columnAfter(1300), "100,0 1100x400 edge at -500");
    EXPECT_EQ(columnAfter(900), "0,0 900x400 edge at -400");
}

}  // namespace
}  // namespace test
