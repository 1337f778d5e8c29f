/*
 * Checks how the grid calculators split a number of cells into rows, and how those rows become
 * positions, cell sizes and a scale for the contents. The row tables need no scene, while the
 * layout tests build real cells and read their transforms after Recalculate. The scale and its
 * signal are static on ASlotGridCalculator, so they reflect the latest layout, whichever grid made
 * it.
 */
#include "game/board/cells/slot_grid_calculator.h"

#include <ranges>

#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;
using Rows = ASlotGridCalculator::Rows;

class SlotGridTest : public EngineTest {
protected:
    // Cells are kept between calls and only added when short, so a later layout moves the same
    // objects that an earlier one placed.
    float LayOut(const ASlotGridCalculator& grid, std::size_t count, bool animate = false) {
        while (_cells.size() < count)
            _cells.emplace_back(Make("children: {Content: {size: [400, 400]}}")->GetTransform());
        return grid.Recalculate(std::span(_cells).first(count), {1000, 1500}, animate);
    }

    void ExpectAt(int cell, Vec2 expected) {
        EXPECT_NEAR(_cells[cell]->AnchoredPosition().x, expected.x, 0.1f) << "cell " << cell;
        EXPECT_NEAR(_cells[cell]->AnchoredPosition().y, expected.y, 0.1f) << "cell " << cell;
    }

    std::vector<Ref<RectTransform>> _cells;
};

// Standard fills up to five rows of two, then widens them to three from the first row on, and
// starts a sixth at 16. ThreeRows gives a remainder of one to the middle row and a second to the
// last: 13 is {4, 5, 4}, 11 is {3, 4, 4}. In Hex, neighbouring rows differ by exactly one cell.
TEST(SlotGridRowsTest, EachLayoutGrowsInItsOwnWay) {
    const struct {
        int Cells;
        Rows Standard, ThreeRows, Hex;
    } cases[] = {
        {0, {}, {}, {}},
        {1, {1}, {1}, {1}},
        {2, {2}, {2}, {2}},
        {4, {2, 2}, {2, 2}, {1, 2, 1}},
        {5, {2, 2, 1}, {1, 2, 2}, {2, 1, 2}},
        {7, {2, 2, 2, 1}, {2, 3, 2}, {1, 2, 1, 2, 1}},
        {8, {2, 2, 2, 2}, {2, 3, 3}, {2, 1, 2, 1, 2}},
        {9, {2, 2, 2, 2, 1}, {3, 3, 3}, {1, 2, 3, 2, 1}},
        {11, {3, 2, 2, 2, 2}, {3, 4, 4}, {1, 2, 3, 2, 3}},
        {12, {3, 3, 2, 2, 2}, {4, 4, 4}, {2, 3, 2, 3, 2}},
        {13, {3, 3, 3, 2, 2}, {4, 5, 4}, {3, 2, 3, 2, 3}},
        {16, {3, 3, 3, 3, 3, 1}, {5, 6, 5}, {1, 2, 3, 2, 3, 2, 3}},
        {19, {3, 3, 3, 3, 3, 3, 1}, {6, 7, 6}, {1, 2, 3, 2, 3, 2, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandardSlotGridCalculator().GetRows(c.Cells), c.Standard) << c.Cells;
        EXPECT_EQ(ThreeRowsSlotGridCalculator().GetRows(c.Cells), c.ThreeRows) << c.Cells;
        EXPECT_EQ(HexSlotGridCalculator().GetRows(c.Cells), c.Hex) << c.Cells;
    }
}

TEST_F(SlotGridTest, RowsAreCentredAndContentsScaledToFit) {
    StandardSlotGridCalculator grid;
    std::vector<float> scales;
    ASlotGridCalculator::OnSlotScaleChanged.Add(this, [&](float scale) { scales.push_back(scale); });

    LayOut(grid, 3);
    ExpectAt(0, {-250, 250});
    ExpectAt(2, {0, -250});
    LayOut(grid, 4);
    LayOut(grid, 10);
    EXPECT_EQ(_cells[9]->SizeDelta(), Vec2(500, 300));
    // Five rows share 1500, so a cell is 300 high, and contents of 400 shrink to 300 / 400.
    EXPECT_EQ(_cells[9]->Object().Child(0).GetTransform().LocalScale(), Vec3(0.75f));

    grid.ForcedSlotScales = {{5, 1.1f}, {9, 0.9f}};
    for (const int count : {7, 4, 10}) LayOut(grid, count);
    // Three and four cells both give 500 / 400 = 1.25, which is signalled once. With forced
    // scales, 7 cells take the entry for 9 and 4 take the one for 5, while 10 lie beyond both and
    // return to the computed 0.75.
    EXPECT_EQ(scales, (std::vector{1.25f, 0.75f, 0.9f, 1.1f, 0.75f}));
}

TEST_F(SlotGridTest, ArcsBendAndIsometricGridsTurn) {
    ThreeRowsSlotGridCalculator arc;
    arc.FrontRowOffset = -10;
    LayOut(arc, 10);
    // Rows hold 3, 4 and 3 cells. The sag is 100 in the middle and shrinks with the square of the
    // distance: 30 less at 250, 67.5 less at 375. FrontRowOffset is added to the last row alone.
    ExpectAt(0, {-250, 250 - 70});
    ExpectAt(1, {0, 250 - 100});
    ExpectAt(3, {-375, -32.5f});
    ExpectAt(8, {0, -250 - 100 - 10});

    LayOut(IsometricSlotGridCalculator(), 2);
    // Unturned, the cell would be at (250, 0); a turn of 30 degrees gives 250 * cos 30 = 216.5 and
    // -250 * sin 30 = -125.
    ExpectAt(1, {216.5f, -125});
}

TEST_F(SlotGridTest, AFittedGridFillsTheBoardInFullRowsAndKeepsItsColumnsAsItGrows) {
    // The main board's proportions: contents of 192 x 170 in a board of 576 x 850.
    FittedSlotGridCalculator grid;
    grid.MaxSlotContentScale = 1.5f;
    grid.MaxHeightToWidthRatio = 1.5f;
    std::vector<Ref<RectTransform>> cells;
    const auto layOut = [&](int count) {
        while (std::ssize(cells) < count)
            cells.emplace_back(Make("children: {Content: {size: [192, 170]}}")->GetTransform());
        grid.Recalculate(std::span(cells).first(count), {576, 850}, false);
        return grid.GetRows(std::span(cells).first(count), {576, 850});
    };

    const struct {
        int Cells;
        Rows Expected;
        float Scale;
    } cases[] = {
        {5, {2, 2, 1}, 1.5f},  {8, {2, 2, 2, 2}, 1.25f}, {9, {3, 3, 3}, 1},
        {10, {3, 3, 3, 1}, 1}, {14, {3, 3, 3, 3, 2}, 1}, {16, {3, 3, 3, 3, 3, 1}, 850.0f / 6 / 170},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layOut(c.Cells), c.Expected) << c.Cells;
        // SlotScale holds the result of the latest layout, so layOut must run first. For 8 cells
        // the height decides: 850 / 4 / 170 = 1.25, below the 288 / 192 = 1.5 that the width
        // allows.
        EXPECT_NEAR(ASlotGridCalculator::SlotScale(), c.Scale, 0.001f) << c.Cells;
        // The rows share out the whole height.
        EXPECT_NEAR(cells[0]->SizeDelta().y * c.Expected.size(), 850, 0.1f) << c.Cells;
    }

    int cols = 0;
    for (int count = 1; count <= 20; ++count) {
        const Rows rows = layOut(count);
        EXPECT_GE(rows.front(), cols) << count << " cells take fewer columns than " << count - 1;
        cols = rows.front();
        // The last row may be short, so it is left out; with a single row there is nothing to
        // check.
        EXPECT_TRUE(std::ranges::all_of(rows | std::views::take(rows.size() - 1), [&](int n) { return n == cols; }))
            << count << " cells leave a gap above the last row";
    }
}

TEST_F(SlotGridTest, ANewLayoutOvertakesMovesThatHaveNotBegun) {
    const StandardSlotGridCalculator grid;
    LayOut(grid, 2);
    EXPECT_FLOAT_EQ(LayOut(grid, 3, true), 1.1f);
    EXPECT_FLOAT_EQ(LayOut(grid, 2, true), 0.95f);
    RunSeconds(2);
    // Had the move for three cells survived, cell 0 would have ended at y = 250 in the upper of
    // two rows.
    ExpectAt(0, {-250, 0});
    ExpectAt(1, {250, 0});
}

}  // namespace
}  // namespace test
