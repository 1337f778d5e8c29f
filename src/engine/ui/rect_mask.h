#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_modifier.h"
#include "engine/ui/insets.h"

namespace engine {

// Cuts what is below it to its rectangle, for the eye and for touches. The rectangle must be upright on screen.
// A canvas that overrides sorting escapes the masks above it.
class RectMask : public Component, public ICanvasModifier {
public:
    void Describe(Fields& f) override;
    void Modify(CanvasState& state) const override;

    // In the object's own space.
    Rect Opening() const { return Padding.Shrink(GetTransform().LocalRect()); }

    Insets Padding;
};

}  // namespace engine
