/*
 * Registers a component that holds one radius, offers it as a field and requires it above 0.
 */
#include "engine/scene/circle_collider.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(CircleCollider2D);

void CircleCollider2D::Describe(Fields& f) {
    f("Radius", Radius);
}

void CircleCollider2D::Check() const {
    Require(Radius > 0, "a CircleCollider2D's Radius must be above 0");
}

}  // namespace engine
