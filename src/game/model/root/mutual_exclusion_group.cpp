/*
 * Keeps one of several competing scene objects visible. An object enters or leaves the group
 * through TrySetActive, and each change makes the group sort its list and switch all members on or
 * off again. The object's own flag records whether it is registered, so repeated requests do not
 * register it twice.
 */
#include "game/model/root/mutual_exclusion_group.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(MutuallyExclusiveSceneObject);

void MutualExclusionGroup::RegisterView(IMutuallyExclusiveInstance& instance) {
    _registeredInstances.emplace_back(instance);
    Reevaluate();
}

void MutualExclusionGroup::UnregisterView(IMutuallyExclusiveInstance& instance) {
    // Reevaluate only reaches members still in the list, so a leaving one has to be hidden here.
    if (instance.IsActiveMutex()) instance.SetActiveMutex(false);
    const auto found = std::find(_registeredInstances.begin(), _registeredInstances.end(), &instance);
    if (found != _registeredInstances.end()) _registeredInstances.erase(found);
    Reevaluate();
}

void MutualExclusionGroup::Reevaluate() {
    std::erase_if(_registeredInstances, [](const auto& instance) { return !instance; });
    // The sort is stable and newcomers join at the back, so among equal priorities the one
    // registered first stays visible.
    std::ranges::stable_sort(_registeredInstances, {},
                             [](const auto& instance) { return instance->GetPriorityForMutex(); });
    // By index: showing or hiding one may register or withdraw another.
    for (std::size_t i = 0; i < _registeredInstances.size(); ++i) {
        // A copy, because a registration made during the call below can move the vector's
        // elements.
        const Ref<IMutuallyExclusiveInstance> instance = _registeredInstances[i];
        if (instance) instance->SetActiveMutex(instance == _registeredInstances.front());
    }
}

void MutuallyExclusiveSceneObject::Describe(Fields& f) {
    f("PriorityForMutex", PriorityForMutex);
}

void MutuallyExclusiveSceneObject::TrySetActive(bool active) {
    const Ref<MutualExclusionGroup> group = TavrinGame::HintMutexGroup();
    if (active == _isMutexRegistered || !group) {
        // Hiding works even without a group or a registration, while a request to show is dropped
        // when there is no group.
        if (!active) SetActiveMutex(false);
        return;
    }

    // Set before the group is called, so that a nested TrySetActive already sees the new state.
    _isMutexRegistered = active;
    if (active) {
        group->RegisterView(*this);
    } else {
        group->UnregisterView(*this);
    }
}

bool MutuallyExclusiveSceneObject::IsActiveMutex() const {
    return Object().IsActiveSelf();
}

void MutuallyExclusiveSceneObject::SetActiveMutex(bool active) {
    Object().SetActive(active);
}

}  // namespace game
