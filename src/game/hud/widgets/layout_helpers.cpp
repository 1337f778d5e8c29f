/*
 * Registers the inverted column and refits scaled objects every frame.
 */
#include "game/hud/widgets/layout_helpers.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(VerticalLayoutGroupInverted);
REGISTER_TYPE(ScaleToFit);

void ScaleToFit::Update() {
    Transform& own = GetTransform();
    const Ref<Transform> parent = own.Parent();
    if (!parent || own.Size().x <= 0 || own.Size().y <= 0) return;
    // A parent of 200 by 100 around an object of 100 by 100 gives 2 and 1, so the scale is 1.
    const Vec2 ratios = parent->Size() / own.Size();
    own.SetLocalScale(std::min(ratios.x, ratios.y));
}

}  // namespace game
