#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(ArrowDirection, ToDown, ToUp, ToLeft, ToRight, None)

// Puts an arrow beside an object, as its child, pointing at it. The picture is flipped, so draw it pointing up.
class TutorialArrowController : public Component {
public:
    bool Enabled = true;
    Ref<SceneObject> TargetObject;
    ArrowDirection Direction = ArrowDirection::ToDown;
    Vec3 Scale{1};
    float OffsetFromCenter = 0;
    Vec3 StartPosition{0};

    void Describe(Fields& f) override;

    // The offset counts from where the arrow is now.
    void Initialize(const Ref<SceneObject>& targetObject, Vec3 scale, float offsetFromCenter, ArrowDirection direction);
    void SetArrow();
};

}  // namespace game
