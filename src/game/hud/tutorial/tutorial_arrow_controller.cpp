/*
 * Places an arrow next to its target by looking up a side and a rotation for the chosen direction.
 * Initialize stores the settings and the starting point, and SetArrow applies them.
 */
#include "game/hud/tutorial/tutorial_arrow_controller.h"

#include <array>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(TutorialArrowController);

namespace {

// Side is the way from the start position to the arrow, and Degrees its turn about z. ToLeft with
// an offset of 50 puts the arrow 50 to the right, turned by -90.
struct Placement {
    Vec2 Side;
    float Degrees;
};

// By ArrowDirection.
const std::array<Placement, 5> Placements{{{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, -90}, {{-1, 0}, 90}, {{0, 0}, 0}}};

}  // namespace

void TutorialArrowController::Describe(Fields& f) {
    f("Enabled", Enabled)("TargetObject", TargetObject)("Direction", Direction)("Scale", Scale);
    f("OffsetFromCenter", OffsetFromCenter)("StartPosition", StartPosition);
}

void TutorialArrowController::Initialize(const Ref<SceneObject>& targetObject, Vec3 scale, float offsetFromCenter,
                                         ArrowDirection direction) {
    TargetObject = targetObject;
    Scale = scale;
    OffsetFromCenter = offsetFromCenter;
    Direction = direction;
    StartPosition = GetTransform().LocalPosition();
    if (Enabled) SetArrow();
}

void TutorialArrowController::SetArrow() {
    Transform& arrow = GetTransform();
    if (TargetObject && Object().Parent() != TargetObject) {
        Object().SetParent(TargetObject);
        // Local positions count from the parent, so a new parent needs a new start. Otherwise the
        // start is kept, and repeated calls do not add up their offsets.
        StartPosition = arrow.LocalPosition();
    }
    const Placement& placement = Placements.at(static_cast<std::size_t>(Direction));
    Object().SetActive(Direction != ArrowDirection::None);
    arrow.SetLocalPosition(StartPosition + Vec3(placement.Side * OffsetFromCenter, 0));
    arrow.SetLocalEulerAngles({0, 0, placement.Degrees});
    arrow.SetLocalScale({Scale.x, -Scale.y, Scale.z});
}

}  // namespace game
