#pragma once

#include <initializer_list>
#include <span>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace game {

// Base of a button that has a list of objects to show for each of its states.
class MultiStateButton : public AViewBehaviour {
protected:
    struct StateList {
        std::span<const Ref<SceneObject>> Objects;
        bool IsActive;
    };

    // Activates every object that is in an active list, and deactivates the others of the lists.
    static void UpdateObjsStateLists(std::initializer_list<StateList> lists);
};

}  // namespace game
