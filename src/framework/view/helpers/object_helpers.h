#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// Searches of, and changes to, whole parts of the hierarchy.

namespace framework {

// Visits the object and all below it, parents first. The action may change the hierarchy.
void RunOnChildrenRecursive(const Ref<SceneObject>& object, const std::function<void(SceneObject&)>& action,
                            Inactive inactive = Inactive::Skip);
void SetLayer(SceneObject& object, int layer, bool includeChildren);
void SetActive(std::span<const Ref<SceneObject>> objects, bool active);
void DestroyChildren(SceneObject& parent);
void DestroyChildrenImmediate(SceneObject& parent);

// "/Root/Child/Leaf", and for a component "/Root/Child/Leaf/Image".
std::string GetFullPath(const SceneObject& object);
std::string GetFullPath(const Component& component);

// Paths begin at a root and may use either slash. Where siblings share a name, each of them is tried.
Ref<SceneObject> FindIncludingInactiveInScene(std::string_view path, const Ref<Scene>& scene);
Ref<SceneObject> FindIncludingInactiveInScene(std::string_view path, std::string_view sceneName);
Ref<SceneObject> FindIncludingInactiveInAnyOpenedScene(std::string_view path);

// The object's T, or else a new Added. SceneObject::GetOrAddComponent covers the plain case.
template <class T, class Added = T>
Ref<T> GetOrAddComponent(SceneObject& object, bool* wasAdded = nullptr) {
    const Ref<T> existing = object.GetComponent<T>();
    if (wasAdded) *wasAdded = !existing;
    return existing ? existing : Ref<T>(object.AddComponent<Added>());
}

// The first T on each way down from `start`, appended to `found`.
template <class T>
std::vector<Ref<T>> GetTopComponentsInChildren(const SceneObject& start, std::vector<Ref<T>> found = {}) {
    if (Ref<T> own = start.GetComponent<T>()) {
        found.push_back(std::move(own));
        return found;
    }
    for (const auto& child : start.ChildList()) found = GetTopComponentsInChildren<T>(*child, std::move(found));
    return found;
}

// The nearest T on `start` or above it.
template <class T>
Ref<T> GetComponentInParents(Ref<SceneObject> start, Inactive inactive = Inactive::Include) {
    for (; start; start = start->Parent()) {
        if (inactive == Inactive::Skip && !start->IsActiveInHierarchy()) continue;
        if (Ref<T> found = start->GetComponent<T>()) return found;
    }
    return nullptr;
}

// The nearest T above the component's own object.
template <class T>
Ref<T> GetComponentInParentsExclusive(const Component& component, Inactive inactive = Inactive::Include) {
    return GetComponentInParents<T>(component.Object().Parent(), inactive);
}

}  // namespace framework
