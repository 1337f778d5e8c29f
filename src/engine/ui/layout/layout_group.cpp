/*
 * Arranges an object's children in a row, a column or a grid, and reports the size that they need
 * together with the padding. The base class decides which children take part, aligns content and
 * notices when children change. Linear groups use the same member sizes for measuring and
 * arranging, and grids the same column count and span, so the two steps agree. Heights must come
 * after widths, because a grid without fixed columns derives its rows from its present width.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

REGISTER_TYPE(HorizontalLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup);
REGISTER_TYPE(GridLayoutGroup);

void LayoutGroup::Describe(Fields& f) {
    f("Padding", Padding)("Alignment", Alignment);
}

std::vector<Transform*> LayoutGroup::Members() const {
    std::vector<Transform*> members;
    for (const auto& child : Object().ChildList()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // The ignore flag counts only while its LayoutElement is enabled.
        if (!element || !element->IsEnabled() || !element->IgnoresLayout()) members.push_back(&child->GetTransform());
    }
    return members;
}

void LayoutGroup::Place(Transform& member, Axis axis, float offset, float size) {
    const Vec2 topLeft(0, 1);
    // Read before the anchors change, since a stretched member's size depends on them; the size on
    // the other axis must survive.
    Vec2 sizes = member.Size();
    sizes[axis] = size;
    member.SetAnchors(topLeft, topLeft);
    member.SetSizeDelta(sizes);

    Vec2 position = member.AnchoredPosition();
    const float pivot = member.Pivot()[axis];
    // Offsets run from the top left corner, but y points up. An offset of 10, a size of 40 and a
    // pivot of 0.25 give 20 across and -40 down.
    position[axis] = axis == Horizontal ? offset + size * pivot : -offset - size * (1 - pivot);
    member.SetAnchoredPosition(position);
}

float LayoutGroup::InnerSize(Axis axis) const {
    return GetTransform().Size()[axis] - Padding.Total()[axis];
}

float LayoutGroup::AlignmentShare(Axis axis) const {
    // Relies on the enum running row by row, three to a row: index 5 gives 1 across (right) and
    // 0.5 down (middle).
    const int index = static_cast<int>(Alignment);
    return 0.5f * static_cast<float>(axis == Horizontal ? index % 3 : index / 3);
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    // Content that is too large sticks out according to its alignment: 140 centred in 100 starts
    // 20 before the padding's edge.
    return (axis == Horizontal ? Padding.Left : Padding.Top) + (InnerSize(axis) - size) * AlignmentShare(axis);
}

// Walks the active children alongside the list from the last layout, so one added, removed,
// reordered or resized shows up as a mismatch.
bool LayoutGroup::IsOutdated() const {
    if (LayoutController::IsOutdated()) return true;
    auto seen = _seen.begin();
    for (const auto& child : Object().ChildList()) {
        if (!child->IsActiveSelf()) continue;
        if (seen == _seen.end() || seen->Identity != child->Life()) return true;
        if (seen->Size != child->GetTransform().Size()) return true;
        ++seen;
    }
    return seen != _seen.end();
}

// Runs after arranging, so the sizes that the group itself has just given do not count as changes.
void LayoutGroup::OnLaidOut() {
    LayoutController::OnLaidOut();
    _seen.clear();
    for (const auto& child : Object().ChildList()) {
        if (child->IsActiveSelf()) _seen.push_back({child->Life(), child->GetTransform().Size()});
    }
}

void LinearLayoutGroup::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("Spacing", Spacing)("Reverse", Reverse)("ControlWidth", ControlWidth)("ControlHeight", ControlHeight);
    f("ExpandWidth", ExpandWidth)("ExpandHeight", ExpandHeight);
}

LayoutRequest LinearLayoutGroup::Measure(Axis axis) {
    const LayoutSize content = ContentSize(axis);
    const float padding = Padding.Total()[axis];
    // Flexible is a number of shares, not a length, so it gets no padding.
    return {content.Min + padding, content.Preferred + padding, content.Flexible};
}

LayoutSize LinearLayoutGroup::SizeOf(const Transform& member, Axis axis) const {
    const float own = member.Size()[axis];
    // A member whose size is not controlled keeps its own, so it has nothing to give up when room
    // is short.
    LayoutSize size = Controls(axis) ? Layout::Measure(member.Object(), axis) : LayoutSize{own, own, 0};
    if (axis == Horizontal ? ExpandWidth : ExpandHeight) size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::ContentSize(Axis axis) const {
    const auto join = [&](float total, float more) {
        return axis == _direction ? total + more : std::max(total, more);
    };
    LayoutSize total;
    float gap = 0;
    for (const Transform* member : Members()) {
        // The gap is 0 for the first member, so three of 100 with a Spacing of 10 add up to 100 +
        // 110 + 110 = 320.
        const LayoutSize size = SizeOf(*member, axis);
        total = {join(total.Min, size.Min + gap), join(total.Preferred, size.Preferred + gap),
                 join(total.Flexible, size.Flexible)};
        if (axis == _direction) gap = Spacing;
    }
    return total;
}

void LinearLayoutGroup::ArrangeChildren(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSize content = ContentSize(axis);
    const float room = InnerSize(axis);
    // Short of room, all children give up the same share of what they can spare.
    const float growth = InverseLerp(content.Min, content.Preferred, room);
    // With 300 of room, a preferred total of 200 and shares of 1 and 3, each share is worth 25,
    // and the members gain 25 and 75. Without any shares, the spare room is left to the alignment.
    const float surplus = content.Flexible > 0 ? std::max(room - content.Preferred, 0.0f) : 0;
    const float perShare = surplus > 0 ? surplus / content.Flexible : 0;
    float offset = AlignedOffset(axis, Lerp(content.Min, content.Preferred, growth) + surplus);

    std::vector<Transform*> members = Members();
    // Turns round only this local list; the order of the children in the scene stays the same.
    if (Reverse) std::ranges::reverse(members);
    for (Transform* member : members) {
        const LayoutSize size = SizeOf(*member, axis);
        const float slot = Lerp(size.Min, size.Preferred, growth) + size.Flexible * perShare;
        PlaceInSlot(*member, axis, offset, slot);
        offset += slot + Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (Transform* member : Members()) {
        const LayoutSize size = SizeOf(*member, axis);
        // With a minimum of 50 and a preferred size of 80, room of 200 gives 80, or all 200 if
        // flexible. An inflexible member still gets 50 when there is only 30.
        const float slot = Clamp(room, size.Min, size.Flexible > 0 ? room : size.Preferred);
        PlaceInSlot(*member, axis, AlignedOffset(axis, slot), slot);
    }
}

void LinearLayoutGroup::PlaceInSlot(Transform& member, Axis axis, float offset, float slot) const {
    const float size = Controls(axis) ? slot : member.Size()[axis];
    // A member that keeps its own size is aligned within its slot: 40 centred in 100 starts 30
    // further on.
    Place(member, axis, offset + (slot - size) * AlignmentShare(axis), size);
}

void GridLayoutGroup::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("CellSize", CellSize)("Spacing", Spacing)("Columns", Columns);
}

void GridLayoutGroup::Check() const {
    Require(CellSize.x > 0 && CellSize.y > 0, "CellSize must be above 0");
    // 0 means as many columns as fit the width.
    Require(Columns >= 0, "Columns must not be negative");
}

LayoutRequest GridLayoutGroup::Measure(Axis axis) {
    const int count = static_cast<int>(Members().size());
    const auto padded = [&](int cells) { return Span(axis, cells) + Padding.Total()[axis]; };
    // The column count would depend on the very width being asked for, so this asks for one column
    // at least and a nearly square grid by preference: 4 columns for 10 members.
    if (axis == Horizontal && Columns == 0) return {.Min = padded(1), .Preferred = padded(CeilToInt(std::sqrt(count)))};
    // Rows are rounded up: 10 members in 4 columns need 3.
    const float size = padded(axis == Horizontal ? Columns : (count + ColumnCount() - 1) / ColumnCount());
    return {.Min = size, .Preferred = size};
}

void GridLayoutGroup::ArrangeChildren(Axis axis) {
    const std::vector<Transform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell(i % columns, i / columns);
        // The first number is the length of this member's own row, so a short last row is aligned
        // by itself: of 10 members in 4 columns, it holds 2.
        const glm::ivec2 cells(std::min(columns, count - cell.y * columns), (count + columns - 1) / columns);
        const float step = CellSize[axis] + Spacing[axis];
        const float offset = AlignedOffset(axis, Span(axis, cells[axis])) + static_cast<float>(cell[axis]) * step;
        Place(*members[static_cast<std::size_t>(i)], axis, offset, CellSize[axis]);
    }
}

int GridLayoutGroup::ColumnCount() const {
    if (Columns > 0) return Columns;
    constexpr float RoundingSlack = 0.01f;
    // The last column needs no gap after it, hence the added Spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing a
    // column, and the minimum of 1 keeps the divisions by this count valid.
    return std::max(1, FloorToInt((InnerSize(Horizontal) + Spacing.x + RoundingSlack) / (CellSize.x + Spacing.x)));
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    // Without cells there is no gap to take off, so an empty grid measures 0 and not a negative
    // length.
    return cells > 0 ? static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0;
}

}  // namespace engine
