#pragma once

#include "engine/scene/component.h"

namespace engine {

// A circle that stands for an object's extent. Nothing collides: what uses it reads its radius.
class CircleCollider2D : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // In the object's own units.
    float Radius = 0.5f;
};

}  // namespace engine
