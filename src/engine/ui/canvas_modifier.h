#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// What the objects above a graphic do to the way it is drawn.
struct CanvasState {
    float Opacity = 1;
    // In the x and y of world space, at the depth ClipDepth.
    std::optional<Rect> Clip;
    float ClipDepth = 0;
    // Moves what is drawn, in world space, and leaves the transforms alone.
    std::optional<Mat4> Displacement;
};

// A component that, while enabled, changes how the graphics on and below its object are drawn.
class ICanvasModifier {
public:
    virtual ~ICanvasModifier() = default;
    virtual void Modify(CanvasState& state) const = 0;
};

}  // namespace engine
