#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "fx/prelude.h"

namespace engine {
class Image;
}

// Helpers for objects, rectangles and images. Those that take a handle do nothing when it is empty.
namespace fx {

// Leaves the rectangle where it is.
void SetPivot(const Ref<RectTransform>& rectangle, Vec2 pivot);
// The anchored position that would put `target` where `source` is.
Vec2 SwitchToRectTransform(const RectTransform& source, const RectTransform& target, bool centerX);
void SetFillParent(const Ref<RectTransform>& rectangle);
// The anchors, the size between them and the position.
void CopyFrom(const Ref<RectTransform>& rectangle, const RectTransform& other);
// The scale, the size as it stands, the position and the pivot.
void CopySize(const Ref<RectTransform>& rectangle, const RectTransform& other);
void CopyFrom(const Ref<Image>& image, const Image& other);

void Activate(const Ref<SceneObject>& object);
void Deactivate(const Ref<SceneObject>& object);
// Only the direct children.
void EnableChildern(const Ref<Transform>& parent);
void DisableChildern(const Ref<Transform>& parent);

// Without the fraction.
inline int X(Vec2 vector) {
    return SaturatingCast(vector.x);
}
inline int Y(Vec2 vector) {
    return SaturatingCast(vector.y);
}

// By name, as a reader would sort them: case only breaks ties. Negative if `a` comes first.
int CompareSceneObjects(const SceneObject& a, const SceneObject& b);
std::vector<Ref<SceneObject>> SortedByName(std::vector<Ref<SceneObject>> objects);

// These two search the active objects of all scenes, and sort them by name.
std::vector<Ref<SceneObject>> FindSceneObjectsOfTag(std::string_view tag);
template <class T>
std::vector<Ref<SceneObject>> FindSceneObjectsWithComponent() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<T>& component : Scenes::FindComponents<T>()) objects.emplace_back(component->Object());
    return SortedByName(std::move(objects));
}

Ref<Transform> FindChildByTag(const Ref<Transform>& parent, std::string_view tag);

template <class T>
Ref<T> GetComponentInChildrenByName(const SceneObject& object, std::string_view name) {
    for (const Ref<T>& component : object.GetComponentsInChildren<T>()) {
        if (component->Name() == name) return component;
    }
    return nullptr;
}

// After that much scaled time.
Routine ExecuteAfterTime(Action callback, float delay);
RoutineHandle Execute(Component& component, Action callback, float delay);

}  // namespace fx
