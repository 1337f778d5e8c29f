#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// Rattles a camera, or any other transform, and lets it settle where it was. Shakes that overlap add up.
// A canvas that follows its camera does not seem to move with it: aim the shaker at what is on the canvas instead.
class CameraShaker : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Shake();

private:
    Ref<Transform> _target;  // empty: this object
    Vec2 _strength{12};      // the furthest it moves, in its parent's units
    float _roll = 0;         // the furthest it turns, in degrees
    float _seconds = 0.35f;
    float _frequency = 14;  // swings a second
};

}  // namespace engine
