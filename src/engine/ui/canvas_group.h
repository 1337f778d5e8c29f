#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_modifier.h"

namespace engine {

// Fades, locks or lets touches through everything on and below its object. Nested groups add up.
class CanvasGroup : public Component, public ICanvasModifier {
public:
    void Describe(Fields& f) override;
    void Modify(CanvasState& state) const override { state.Opacity *= Clamp01(Alpha); }

    // Whether every enabled group at or above the object has that flag set.
    static bool AllAllow(const SceneObject& object, bool CanvasGroup::* flag);

    // What is faded out still catches touches.
    float Alpha = 1;
    // When off, controls still catch touches but do not react.
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace engine
