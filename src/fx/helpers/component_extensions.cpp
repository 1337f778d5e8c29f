#include "fx/helpers/component_extensions.h"

#include "engine/ui/image.h"

namespace fx {
namespace {

void SetChildrenActive(const Ref<Transform>& parent, bool active) {
    if (!parent) return;
    for (const Ref<SceneObject>& child : parent->Object().Children()) child->SetActive(active);
}

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void SetPivot(const Ref<RectTransform>& rectangle, Vec2 pivot) {
    if (!rectangle) return;
    const Vec2 shift = (pivot - rectangle->Pivot()) * rectangle->Size();
    const Vec3 position =
        rectangle->LocalPosition() + rectangle->LocalRotation() * (Vec3(shift, 0) * rectangle->LocalScale());
    rectangle->SetPivot(pivot);
    rectangle->SetLocalPosition(position);
}

Vec2 SwitchToRectTransform(const RectTransform& source, const RectTransform& target, bool centerX) {
    Vec2 offset = target.InverseTransformPoint(source.Position());
    if (centerX) offset.x += (0.5f - source.AnchorMin().x) * source.Size().x;
    return target.AnchoredPosition() + offset;
}

void SetFillParent(const Ref<RectTransform>& rectangle) {
    if (!rectangle) return;
    rectangle->SetAnchors(Vec2(0), Vec2(1));
    rectangle->SetOffsets(Vec2(0), Vec2(0));
}

void CopyFrom(const Ref<RectTransform>& rectangle, const RectTransform& other) {
    if (!rectangle) return;
    rectangle->SetAnchors(other.AnchorMin(), other.AnchorMax());
    rectangle->SetSizeDelta(other.SizeDelta());
    rectangle->SetAnchoredPosition(other.AnchoredPosition());
}

void CopySize(const Ref<RectTransform>& rectangle, const RectTransform& other) {
    if (!rectangle) return;
    rectangle->SetLocalScale(other.LocalScale());
    rectangle->SetSizeDelta(other.Size());
    rectangle->SetAnchoredPosition(other.AnchoredPosition());
    rectangle->SetPivot(other.Pivot());
}

void CopyFrom(const Ref<Image>& image, const Image& other) {
    if (!image) return;
    image->SetSprite(other.GetSprite());
    image->SetType(other.GetType());
    image->SetFillAmount(other.FillAmount());
    image->SetFillMethod(other.GetFillMethod());
    image->SetPreserveAspect(other.PreservesAspect());
    image->SetColor(other.GetColor());
}

void Activate(const Ref<SceneObject>& object) {
    if (object) object->SetActive(true);
}

void Deactivate(const Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
}

void EnableChildern(const Ref<Transform>& parent) {
    SetChildrenActive(parent, true);
}

void DisableChildern(const Ref<Transform>& parent) {
    SetChildrenActive(parent, false);
}

int CompareSceneObjects(const SceneObject& a, const SceneObject& b) {
    const int byLetters = LowerCase(a.Name()).compare(LowerCase(b.Name()));
    return byLetters != 0 ? byLetters : b.Name().compare(a.Name());
}

std::vector<Ref<SceneObject>> SortedByName(std::vector<Ref<SceneObject>> objects) {
    std::ranges::stable_sort(objects, [](const auto& a, const auto& b) { return CompareSceneObjects(*a, *b) < 0; });
    return objects;
}

std::vector<Ref<SceneObject>> FindSceneObjectsOfTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> objects = FindSceneObjectsWithComponent<Transform>();
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return object->Tag() != tag; });
    return objects;
}

Ref<Transform> FindChildByTag(const Ref<Transform>& parent, std::string_view tag) {
    if (!parent || tag.empty()) return nullptr;
    for (const auto& child : parent->Object().ChildList()) {
        if (child->Tag() == tag) return child->GetTransform();
    }
    return nullptr;
}

Routine ExecuteAfterTime(Action callback, float delay) {
    co_await Seconds(delay);
    callback();
}

RoutineHandle Execute(Component& component, Action callback, float delay) {
    return component.StartRoutine(ExecuteAfterTime(std::move(callback), delay));
}

}  // namespace fx
