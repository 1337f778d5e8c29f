/*
 * Narrows the clip area in the canvas state to this object's padded rectangle, taken to world
 * space.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(RectMask);

void RectMask::Describe(Fields& f) {
    f("Padding", Padding);
}

void RectMask::Modify(CanvasState& state) const {
    const Mat4& own = GetTransform().LocalToWorld();
    const Mat4 toWorld = state.Displacement ? *state.Displacement * own : own;
    const Rect opening = Opening();
    const Vec2 a = toWorld * Vec4(opening.Min(), 0, 1);
    const Vec2 b = toWorld * Vec4(opening.Max(), 0, 1);
    // A negative scale or a half turn swaps the corners, so they are sorted again.
    const Rect area = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    // Nested masks add up: only what lies inside both areas stays.
    state.Clip = state.Clip ? state.Clip->Intersection(area) : area;
    state.ClipDepth = toWorld[3].z;
}

}  // namespace engine
