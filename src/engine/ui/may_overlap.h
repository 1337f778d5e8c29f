#pragma once

#include "engine/scene/component.h"

namespace engine {

// Says that this object, with all below it, is meant to lie on other texts and controls or to have them lie on it: a
// badge on a button's corner, a pointing hand, a backdrop that takes a tap anywhere. Checks for overlapping texts and
// controls pass it over.
class MayOverlap : public Component {
public:
    // Whether this object or one above it says so.
    static bool Applies(const SceneObject& object);
};

}  // namespace engine
