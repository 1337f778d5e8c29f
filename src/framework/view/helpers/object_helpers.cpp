#include "framework/view/helpers/object_helpers.h"

#include "engine/scene/scene.h"

namespace framework {
namespace {

constexpr std::string_view PathSeparators = "/\\";

// `path` begins with the name of one of the candidates.
Ref<SceneObject> FindAnywhereWithPath(std::span<const std::unique_ptr<SceneObject>> candidates, std::string_view path) {
    const size_t separator = path.find_first_of(PathSeparators);
    for (const auto& candidate : candidates) {
        if (candidate->Name() != path.substr(0, separator)) continue;
        if (separator == std::string_view::npos) return *candidate;
        if (auto found = FindAnywhereWithPath(candidate->ChildList(), path.substr(separator + 1))) return found;
    }
    return nullptr;
}

}  // namespace

void RunOnChildrenRecursive(const Ref<SceneObject>& object, const std::function<void(SceneObject&)>& action,
                            Inactive inactive) {
    if (!object || (inactive == Inactive::Skip && !object->IsActiveInHierarchy())) return;
    // Listed first, so that what the action adds, hides or moves does not change who is visited.
    for (const Ref<Transform>& node : object->GetComponentsInChildren<Transform>(inactive)) {
        if (node) action(node->Object());
    }
}

void SetLayer(SceneObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    for (const auto& child : object.ChildList()) SetLayer(*child, layer, true);
}

void SetActive(std::span<const Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

void DestroyChildren(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) child->Destroy();
}

void DestroyChildrenImmediate(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child) child->DestroyNow();
    }
}

std::string GetFullPath(const SceneObject& object) {
    return "/" + object.Path();
}

std::string GetFullPath(const Component& component) {
    return GetFullPath(component.Object()) + "/" + TypeRegistry::NameOf(typeid(component));
}

Ref<SceneObject> FindIncludingInactiveInScene(std::string_view path, const Ref<Scene>& scene) {
    if (path.empty() || !scene) return nullptr;
    if (path.find_first_of(PathSeparators) == 0) path.remove_prefix(1);
    return FindAnywhereWithPath(scene->RootList(), path);
}

Ref<SceneObject> FindIncludingInactiveInScene(std::string_view path, std::string_view sceneName) {
    return FindIncludingInactiveInScene(path, Scenes::Find(sceneName));
}

Ref<SceneObject> FindIncludingInactiveInAnyOpenedScene(std::string_view path) {
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (Ref<SceneObject> found = FindIncludingInactiveInScene(path, scene)) return found;
    }
    return nullptr;
}

}  // namespace framework
