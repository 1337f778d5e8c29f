/*
 * Redirects a hit object to the target named by its extension, if it has one.
 */
#include "game/hud/widgets/raycast_extension.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(RaycastExtension);

Ref<SceneObject> RaycastExtension::Resolve(const Ref<SceneObject>& hit) {
    const Ref<RaycastExtension> extension = hit ? hit->GetComponent<RaycastExtension>() : nullptr;
    // One step only: an extension on the target itself is not followed.
    return extension && extension->TargetSceneObject ? extension->TargetSceneObject : hit;
}

void RaycastExtension::Describe(Fields& f) {
    f("TargetSceneObject", TargetSceneObject);
}

}  // namespace game
