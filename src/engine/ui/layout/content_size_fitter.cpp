/*
 * Sizes an object during layout, either to its measured content or to its parent's width. Both
 * fitters change one axis and keep the other. The parent's width is recorded after each layout,
 * and a later difference makes the fitter outdated.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_TYPE(ContentSizeFitter);
REGISTER_TYPE(ParentWidthFitter);

void ContentSizeFitter::Describe(Fields& f) {
    f("Width", Width)("Height", Height);
}

void ContentSizeFitter::FitSelf(Axis axis) {
    const FitMode mode = axis == Horizontal ? Width : Height;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSize wanted = Layout::Measure(Object(), axis);
    Vec2 size = GetTransform().Size();
    size[axis] = mode == FitMode::Min ? wanted.Min : wanted.Preferred;
    GetTransform().SetSize(size);
}

void ParentWidthFitter::Describe(Fields& f) {
    f("Max", Max);
}

float ParentWidthFitter::ParentWidth() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Without a parent its own width stands in, so that just Max can narrow it.
    return parent ? parent->GetTransform().Size().x : GetTransform().Size().x;
}

void ParentWidthFitter::FitSelf(Axis axis) {
    if (axis != Horizontal) return;
    Vec2 size = GetTransform().Size();
    // A parent 500 wide with a Max of 300 gives 300.
    size.x = std::min(ParentWidth(), Max);
    GetTransform().SetSize(size);
}

bool ParentWidthFitter::IsOutdated() const {
    // Notices a resized parent even if nothing has marked this object's layout dirty.
    return LayoutController::IsOutdated() || ParentWidth() != _laidOutParentWidth;
}

void ParentWidthFitter::OnLaidOut() {
    LayoutController::OnLaidOut();
    _laidOutParentWidth = ParentWidth();
}

}  // namespace engine
