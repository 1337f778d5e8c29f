/*
 * Describes the fields of a canvas group and answers whether a flag holds all the way up the
 * hierarchy.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields& f) {
    f("Alpha", Alpha)("Interactable", Interactable)("BlocksRaycasts", BlocksRaycasts);
}

bool CanvasGroup::AllAllow(const SceneObject& object, bool CanvasGroup::* flag) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    // A disabled group is passed over; an enabled one with the flag off ends the climb.
    if (group && group->IsEnabled() && !(*group.*flag)) return false;
    return !object.Parent() || AllAllow(*object.Parent(), flag);
}

}  // namespace engine
