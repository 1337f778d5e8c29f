#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/ui/insets.h"
#include "engine/ui/layout/layout.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Base of the components that place their object's active children. After changing a field, call SetDirty.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Describe(Fields& f) override;

    Insets Padding;
    ChildAlignment Alignment = ChildAlignment::Center;

protected:
    // The children that take part, in order. Offsets count from the left or top edge of the group.
    std::vector<Transform*> Members() const;
    static void Place(Transform& member, Axis axis, float offset, float size);
    // The room inside the padding.
    float InnerSize(Axis axis) const;
    // The share of spare room that goes before something aligned: 0, a half or 1.
    float AlignmentShare(Axis axis) const;
    // Where something of this size begins when it is aligned inside the padding.
    float AlignedOffset(Axis axis, float size) const;

private:
    struct SeenChild {
        Lifetime Identity;
        Vec2 Size;
    };

    bool IsOutdated() const override;
    void OnLaidOut() override;

    // Children do not report being switched or resized, so the group compares them with what it saw last.
    std::vector<SeenChild> _seen;
};

// A row or a column. Children keep their own sizes along an axis that the group does not control.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& f) override;
    LayoutRequest Measure(Axis axis) override;

    float Spacing = 0;
    bool ControlWidth = false;
    bool ControlHeight = false;
    // Makes every child flexible, so that together they fill the group.
    bool ExpandWidth = false;
    bool ExpandHeight = false;
    // Places the last child first.
    bool Reverse = false;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    void ArrangeChildren(Axis axis) override;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    void PlaceInSlot(Transform& member, Axis axis, float offset, float slot) const;
    bool Controls(Axis axis) const { return axis == Horizontal ? ControlWidth : ControlHeight; }
    LayoutSize SizeOf(const Transform& member, Axis axis) const;
    LayoutSize ContentSize(Axis axis) const;

    Axis _direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}
};

// Cells of one size, in rows from the top left. A last row that is not full is aligned by itself.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& f) override;
    void Check() const override;
    LayoutRequest Measure(Axis axis) override;

    Vec2 CellSize{100};
    Vec2 Spacing{0};
    // 0 for as many as fit.
    int Columns = 0;

private:
    void ArrangeChildren(Axis axis) override;
    int ColumnCount() const;
    float Span(Axis axis, int cells) const;
};

}  // namespace engine
