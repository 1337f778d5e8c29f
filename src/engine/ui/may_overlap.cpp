/*
 * Registers the two marker components and walks from an object up through its parents for an
 * enabled MayOverlap; a disabled one does not end the search.
 */
#include "engine/ui/may_overlap.h"

#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_TYPE(MayOverlap);
REGISTER_TYPE(KeepsTextsClear);

bool MayOverlap::Applies(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<MayOverlap> own = at->GetComponent<MayOverlap>(); own && own->IsEnabled()) return true;
    }
    return false;
}

}  // namespace engine
