/*
 * Lays out the board's cells: it splits them into rows, derives a cell size and a content scale,
 * and moves each cell to its place. Recalculate drives the steps in a fixed order, and the
 * subclasses replace single steps: how many cells each row gets, a row's height, or a final
 * transform of the position. Rows are plain cell counts from top to bottom, and their sum must
 * equal the number of cells, because positions are matched to cells by index.
 */
#include "game/board/cells/slot_grid_calculator.h"

#include <algorithm>

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(StandardSlotGridCalculator);
REGISTER_TYPE(FittedSlotGridCalculator);
REGISTER_TYPE(IsometricSlotGridCalculator);
REGISTER_TYPE(ThreeRowsSlotGridCalculator);
REGISTER_TYPE(HexSlotGridCalculator);

namespace {

using Rows = ASlotGridCalculator::Rows;

// At least two columns, so a lone cell takes half the width rather than all of it, and an empty
// board does not lead to a division by zero.
int GetColCount(const Rows& rows) {
    return rows.empty() ? 2 : std::max(2, std::ranges::max(rows));
}

// The cell's first child carries the content, so every cell needs one. The scale goes on it, while
// the cell itself is resized.
Transform& ContentHolder(const RectTransform& cell) {
    return cell.Object().Child(0).GetTransform();
}

// Two pairs with a short row of 1 give 1, 2, 1, 2.
Rows AlternatingRows(int pairs, int shortRow) {
    Rows rows;
    for (int i = 0; i < pairs; ++i) rows.insert(rows.end(), {shortRow, shortRow + 1});
    return rows;
}

}  // namespace

void ForcedSlotScale::Describe(Fields& f) {
    f("MaxSlotCount", MaxSlotCount)("Scale", Scale);
}

void ASlotGridCalculator::Describe(Fields& f) {
    f("MaxRows", MaxRows)("MaxHeightToWidthRatio", MaxHeightToWidthRatio);
    f("MinSlotContentScale", MinSlotContentScale)("MaxSlotContentScale", MaxSlotContentScale);
    f("TweenDuration", TweenDuration)("DelayBetweenTweens", DelayBetweenTweens);
    f("ForcedSlotScales", ForcedSlotScales);
}

// Returns the seconds until the last cell has arrived, or 0 without animation.
float ASlotGridCalculator::Recalculate(std::span<const Ref<RectTransform>> cells, Vec2 gridRectSize,
                                       bool animate) const {
    const Rows rows = GetRows(cells, gridRectSize);
    const Vec2 cellSize = GetCellSize(rows, gridRectSize);

    // Stored and announced before the loop, which applies SlotScale() to each cell. A difference
    // within rounding keeps the old scale and raises no signal.
    if (const float scale = GetSlotScale(cells, cellSize); !Approximately(scale, SlotScale())) {
        *_slotScale = scale;
        OnSlotScaleChanged.Dispatch(scale);
    }

    const std::vector<Vec2> positions = GetCellPositions(rows, cellSize);
    int moved = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        cell.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        cell.SetSizeDelta(cellSize);
        ContentHolder(cell).SetLocalScale(SlotScale());

        // Even a cell that is in the right place may have a move of an earlier layout still ahead of it.
        KillTweens(cell);
        if (cell.AnchoredPosition() == positions[i]) continue;
        if (animate) {
            TweenAnchoredMove(cell, positions[i], TweenDuration)
                .SetEase(Ease::InOutBack)
                .SetDelay(DelayBetweenTweens * moved);
        } else {
            cell.SetAnchoredPosition(positions[i]);
        }
        // Counts only cells that really move, so those already in place leave no gap in the
        // stagger. With three moving cells, the last starts after two delays.
        ++moved;
    }
    return animate ? DelayBetweenTweens * (moved - 1) + TweenDuration : 0;
}

ASlotGridCalculator::Rows ASlotGridCalculator::GetRows(std::span<const Ref<RectTransform>> cells, Vec2) const {
    return GetRows(static_cast<int>(cells.size()));
}

Vec2 ASlotGridCalculator::GetCellSize(const Rows& rows, Vec2 gridRectSize) const {
    const float width = gridRectSize.x / GetColCount(rows);
    const float rowHeight = gridRectSize.y / std::max<std::size_t>(rows.size(), 1);
    // In a 600 by 900 grid with two rows of three, a cell is 200 wide and could be 450 high; a
    // ratio of 1.2 cuts that to 240.
    return {width, std::min(rowHeight, MaxHeightToWidthRatio * width)};
}

std::vector<Vec2> ASlotGridCalculator::GetCellPositions(const Rows& rows, Vec2 cellSize) const {
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = GetColCount(rows);
    std::vector<Vec2> positions;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < rows[row]; ++col) {
            // Measured in cells from the middle of the grid. A row of two has columns at -0.5 and
            // 0.5, and three rows lie at 1, 0 and -1, so shorter rows are centred too.
            const Vec2 fromCentre{col - (rows[row] - 1) / 2.0f, (rowCount - 1) / 2.0f - row};
            const GridPlace place{fromCentre * cellSize, row, colCount, cellSize.x * colCount};
            positions.push_back(TransformCellPos({place.Position.x, GetCellYPos(place)}));
        }
    }
    return positions;
}

float ASlotGridCalculator::GetSlotScale(std::span<const Ref<RectTransform>> cells, Vec2 cellSize) const {
    if (cells.empty()) return 1;
    // The first entry with enough room wins, so the list must rise by MaxSlotCount. With entries
    // for 4 and 9, six cells take the second and ten fall through to the fit below. A forced scale
    // is not clamped.
    for (const ForcedSlotScale& forced : ForcedSlotScales) {
        if (forced.MaxSlotCount >= std::ssize(cells)) return forced.Scale;
    }
    const Vec2 designed = ContentHolder(*cells.front()).SizeDelta();
    if (designed.x <= 0 || designed.y <= 0) return 1;
    // The tighter side decides: content designed as 100 by 120 in a cell of 80 by 120 gets 0.8,
    // before the limits apply.
    const Vec2 fit = cellSize / designed;
    return Clamp(std::min(fit.x, fit.y), MinSlotContentScale, MaxSlotContentScale);
}

void StandardSlotGridCalculator::Describe(Fields& f) {
    ASlotGridCalculator::Describe(f);
    f("MinCols", MinCols)("MaxCols", MaxCols);
}

void StandardSlotGridCalculator::Check() const {
    // With MinCols above MaxCols the loop in GetRows would never run, and each cell would open a
    // row of its own.
    Require(MinCols > 0 && MinCols <= MaxCols, "MinCols must lie between 1 and MaxCols");
}

// Fills rows to MinCols first, and widens them one column at a time only once MaxRows is reached.
// With 3 to 5 columns and 2 rows, six cells give 3, 3, the seventh gives 4, 3 and ten give 5, 5.
// The eleventh opens a third row, as MaxRows yields when all rows are full.
Rows StandardSlotGridCalculator::GetRows(int cellCount) const {
    Rows rows;
    const auto rowWithRoom = [&]() -> int& {
        for (int cols = MinCols; cols <= MaxCols; ++cols) {
            const auto row = std::ranges::find_if(rows, [cols](int cells) { return cells < cols; });
            if (row != rows.end()) return *row;
            if (std::ssize(rows) < MaxRows) break;
        }
        return rows.emplace_back(0);
    };
    for (int i = 0; i < cellCount; ++i) ++rowWithRoom();
    return rows;
}

// Eight cells in three columns give 3, 3, 2.
Rows FittedSlotGridCalculator::FullRows(int cellCount, int cols) {
    Rows rows(static_cast<std::size_t>(cellCount / cols), cols);
    if (cellCount % cols != 0) rows.push_back(cellCount % cols);
    return rows;
}

Rows FittedSlotGridCalculator::GetRows(std::span<const Ref<RectTransform>> cells, Vec2 gridRectSize) const {
    // Wider rows win unless the contents would be clearly smaller in them.
    constexpr float CloseEnough = 0.97f;
    const int count = static_cast<int>(cells.size());
    Rows best;
    float bestScale = 0;
    // More columns than cells would only shrink the cells, so the count caps the search, but
    // MinCols is tried in any case.
    for (int cols = MinCols; cols <= std::max(MinCols, std::min(MaxCols, count)); ++cols) {
        Rows rows = FullRows(count, cols);
        const float scale = GetSlotScale(cells, GetCellSize(rows, gridRectSize));
        if (best.empty() || scale >= bestScale * CloseEnough) {
            best = std::move(rows);
            // Keeps the highest scale seen, not that of the chosen rows, so small losses cannot
            // add up. After 1.0 and 0.98, a scale of 0.96 is refused, though it is close to 0.98.
            bestScale = std::max(scale, bestScale);
        }
    }
    return best;
}

void IsometricSlotGridCalculator::Describe(Fields& f) {
    StandardSlotGridCalculator::Describe(f);
    f("IsometryAngleDeg", IsometryAngleDeg)("ScaleMultiplier", ScaleMultiplier);
}

// Skews the grid around its centre, which stays at zero. At 30 degrees, a step up a column goes
// right and up by (0.87, 0.5), and a step along a row goes right and down by (0.87, -0.5).
Vec2 IsometricSlotGridCalculator::TransformCellPos(Vec2 position) const {
    const float angle = IsometryAngleDeg * DegreesToRadians;
    const Vec2 up{std::cos(angle), std::sin(angle)};
    const Vec2 right{up.x, -up.y};
    return (position.x * right + position.y * up) * ScaleMultiplier;
}

void ThreeRowsSlotGridCalculator::Describe(Fields& f) {
    ASlotGridCalculator::Describe(f);
    f("BendCenter", BendCenter)("BendEdge", BendEdge)("FrontRowOffset", FrontRowOffset);
}

Rows ThreeRowsSlotGridCalculator::GetRows(int cellCount) const {
    if (cellCount < 1) return {};
    if (cellCount <= 2) return {cellCount};
    if (cellCount <= 4) return {2, cellCount - 2};
    // What does not divide evenly goes to the middle row, and then to the front one.
    return {cellCount / 3, (cellCount + 2) / 3, (cellCount + 1) / 3};
}

float ThreeRowsSlotGridCalculator::GetCellYPos(const GridPlace& place) const {
    if (place.ColCount <= 3) return place.Position.y;
    // Runs from -1 to 1 across the widest row, and squaring it makes both sides bend alike. Cell
    // centres stop short of the ends: with four columns the outermost is at 0.75, which gives a
    // bend weight of about 0.56.
    const float offCentre = place.Position.x / (place.MaxRowWidth / 2);
    const float bend = Lerp(BendCenter, BendEdge, offCentre * offCentre);
    return place.Position.y + bend + (place.RowIndex >= 2 ? FrontRowOffset : 0);
}

// Builds rows that differ by one cell from their neighbours, in pairs of 1 and 2 up to eight cells
// and of 2 and 3 beyond. Seven cells give 1, 2, 1, 2, 1.
Rows HexSlotGridCalculator::GetRows(int cellCount) const {
    const int shortRow = cellCount <= 8 ? 1 : 2;
    const int pairSize = 2 * shortRow + 1;
    Rows rows = AlternatingRows(cellCount / pairSize, shortRow);

    // The rest goes where it keeps short and long rows in turn.
    const int rest = cellCount % pairSize;
    // A rest as long as a short row continues the pattern at the end: twelve cells give 2, 3, 2,
    // 3, 2. A rest of 4 is split over both ends, so nine give 1, 2, 3, 2, 1. Any other rest goes
    // in front: eight give 2, 1, 2, 1, 2.
    if (rest == shortRow) {
        rows.push_back(rest);
    } else if (rest == 4) {
        rows.insert(rows.begin(), 1);
        rows.insert(rows.end(), {2, 1});
    } else if (rest > 0) {
        rows.insert(rows.begin(), rest);
    }
    return rows;
}

}  // namespace game
