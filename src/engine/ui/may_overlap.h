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

// Says that this object's picture, drawn over the rest as a guide or a pointing hand is, may lie on controls but must
// leave every text under it readable. Checks for overlaps pair it with the texts drawn before it that its opaque
// pixels lie on.
class KeepsTextsClear : public Component {};

}  // namespace engine
