/*
 * Stores sizes set by hand, offers them to layout one axis at a time, and asks for a new layout
 * when a setter changes a value.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(LayoutElement);

void LayoutElement::Describe(Fields& f) {
    f("Min", _min)("Preferred", _preferred)("Flexible", _flexible)("IgnoreLayout", _ignoreLayout);
}

void LayoutElement::SetMinSize(Vec2 size) {
    if (std::exchange(_min, size) != size) MarkDirty();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    if (std::exchange(_preferred, size) != size) MarkDirty();
}

void LayoutElement::SetFlexibleSize(Vec2 shares) {
    if (std::exchange(_flexible, shares) != shares) MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) != ignore) MarkDirty();
}

LayoutRequest LayoutElement::Measure(Axis axis) {
    // Zero is an opinion too: it overrides the other components, whereas -1 leaves the choice to
    // them.
    const auto opinion = [axis](Vec2 size) { return size[axis] >= 0 ? std::optional(size[axis]) : std::nullopt; };
    return {opinion(_min), opinion(_preferred), opinion(_flexible)};
}

void LayoutElement::MarkDirty() {
    // Before the component is awake, a change is only stored.
    if (IsAwake()) Layout::MarkDirty(Object());
}

}  // namespace engine
