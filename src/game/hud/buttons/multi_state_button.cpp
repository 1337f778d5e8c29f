/*
 * Decides for each listed object from all the lists at once whether it is shown.
 */
#include "game/hud/buttons/multi_state_button.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace game {

void MultiStateButton::UpdateObjsStateLists(std::initializer_list<StateList> lists) {
    for (const StateList& list : lists) {
        for (const Ref<SceneObject>& object : list.Objects) {
            const auto wantsIt = [&](const StateList& other) {
                return other.IsActive && std::ranges::find(other.Objects, object) != other.Objects.end();
            };
            // Switching list by list would turn off an object that is in an active list and in a
            // later inactive one.
            object->SetActive(std::ranges::any_of(lists, wantsIt));
        }
    }
}

}  // namespace game
