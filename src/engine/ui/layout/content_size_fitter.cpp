#include "engine/ui/layout/content_size_fitter.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(ContentSizeFitter);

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

}  // namespace engine
