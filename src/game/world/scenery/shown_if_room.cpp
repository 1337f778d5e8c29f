/*
 * Compares this object's height with _minHeight whenever it is enabled or resized; an equal height
 * still shows the target.
 */
#include "game/world/scenery/shown_if_room.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(ShownIfRoom);

void ShownIfRoom::Describe(Fields& f) {
    f.Required("Target", _target)("MinHeight", _minHeight);
}

void ShownIfRoom::Refresh() {
    _target->SetActive(GetTransform().Size().y >= _minHeight);
}

}  // namespace game
