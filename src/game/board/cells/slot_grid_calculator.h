#pragma once

#include <span>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace game {

// A fixed scale for the contents of a board of up to so many cells.
struct ForcedSlotScale {
    int MaxSlotCount = 5;
    float Scale = 1;

    void Describe(Fields& f);
};

// Lays the board's cells out in centred rows, and finds the one scale at which their contents fit.
class ASlotGridCalculator : public Described {
public:
    // The number of cells in each row, from the top down.
    using Rows = std::vector<int>;

    // The content scale of the last layout, by any calculator; 0 before the first.
    static float SlotScale() { return *_slotScale; }
    static inline PerRunSignal<float> OnSlotScaleChanged;

    void Describe(Fields& f) override;

    // Each cell's first child is its content holder. Answers the seconds until the cells have arrived.
    float Recalculate(std::span<const Ref<RectTransform>> cells, Vec2 gridRectSize, bool animate) const;

    virtual Rows GetRows(int cellCount) const = 0;

    // The rows for these cells in a board of this size; most layouts depend on the count alone.
    virtual Rows GetRows(std::span<const Ref<RectTransform>> cells, Vec2 gridRectSize) const;

    int MaxRows = 5;
    float MinSlotContentScale = 0;
    float MaxSlotContentScale = 1.25f;
    float MaxHeightToWidthRatio = 1;
    float TweenDuration = 1;
    float DelayBetweenTweens = 0.05f;
    std::vector<ForcedSlotScale> ForcedSlotScales;

protected:
    // Where a cell is in the plain grid.
    struct GridPlace {
        Vec2 Position;
        int RowIndex;
        int ColCount;
        float MaxRowWidth;
    };

    virtual float GetCellYPos(const GridPlace& place) const { return place.Position.y; }
    virtual Vec2 TransformCellPos(Vec2 position) const { return position; }

    Vec2 GetCellSize(const Rows& rows, Vec2 gridRectSize) const;
    float GetSlotScale(std::span<const Ref<RectTransform>> cells, Vec2 cellSize) const;

private:
    std::vector<Vec2> GetCellPositions(const Rows& rows, Vec2 cellSize) const;

    static inline PerRun<float> _slotScale;
};

// Adds narrow rows up to MaxRows, then widens them from the top, then adds full rows at the bottom.
class StandardSlotGridCalculator : public ASlotGridCalculator {
public:
    void Describe(Fields& f) override;
    void Check() const override;
    Rows GetRows(int cellCount) const override;

    int MinCols = 2;
    int MaxCols = 3;
};

// Full rows of one width, the rest centred in the last row. Of the widths from MinCols to MaxCols it takes the one
// that shows the contents largest in the board, and the wider one when two come close, so that the board keeps its
// columns as it grows.
class FittedSlotGridCalculator : public StandardSlotGridCalculator {
public:
    using StandardSlotGridCalculator::GetRows;
    Rows GetRows(std::span<const Ref<RectTransform>> cells, Vec2 gridRectSize) const override;

    static Rows FullRows(int cellCount, int cols);
};

// The standard grid, seen from a corner.
class IsometricSlotGridCalculator : public StandardSlotGridCalculator {
public:
    void Describe(Fields& f) override;

    float IsometryAngleDeg = 30;
    float ScaleMultiplier = 1;

private:
    Vec2 TransformCellPos(Vec2 position) const override;
};

// Three rows at most, which bend into an arc once one has more than three cells.
class ThreeRowsSlotGridCalculator : public ASlotGridCalculator {
public:
    void Describe(Fields& f) override;
    Rows GetRows(int cellCount) const override;

    float BendCenter = -100;
    float BendEdge = 20;
    float FrontRowOffset = 0;

private:
    float GetCellYPos(const GridPlace& place) const override;
};

// A honeycomb: short and long rows in turn.
class HexSlotGridCalculator : public ASlotGridCalculator {
public:
    Rows GetRows(int cellCount) const override;
};

}  // namespace game
