// The half of SceneObject that only searches.
#include <algorithm>
#include <charconv>

#include "engine/core/methods.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Methods MethodsOf(Component& component) {
    Methods methods;
    component.DescribeMethods(methods);
    return methods;
}

}  // namespace

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

// Takes one name and leaves the rest to the object it names: "Panel/Yes" looks up the child Panel,
// which then looks up Yes. The first child with a fitting name is followed, with no second try if
// the rest fails below it.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = nullptr;
    // An empty name stays here, so an empty path finds this object and "/Yes" means the same as
    // "Yes".
    if (name.empty() || name == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (name == "..") {
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, name, &SceneObject::_name); child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    if (typeName == "Transform") return _transform;
    const std::size_t mark = typeName.find('#');
    int ordinal = 1;
    // Without a readable number the ordinal stays 1, so "Image#" means "Image".
    if (mark != std::string_view::npos) std::from_chars(typeName.begin() + mark + 1, typeName.end(), ordinal);
    const TypeRegistry::Factory factory = TypeRegistry::Find(typeName.substr(0, mark));
    for (const auto& component : _components) {
        // The countdown moves only on a matching type: for "Image#2" the first Image brings it to
        // 1 and the second to 0. An ordinal of 0 finds nothing.
        if (component->_factory == factory && --ordinal == 0) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindOnSelf(const TargetType& type) const {
    for (const auto& component : _components) {
        if (type.Matches(*component)) return component.get();
    }
    // The transform comes last, so a search for a type that it shares with other components
    // prefers those.
    return type.Matches(_transform) ? &_transform : nullptr;
}

Component* SceneObject::FindUpwards(const TargetType& type) const {
    Component* own = FindOnSelf(type);
    return own || !_parent ? own : _parent->FindUpwards(type);
}

Component* SceneObject::FindDownwards(const TargetType& type, Inactive inactive) const {
    if (Component* own = FindOnSelf(type)) return own;
    for (const auto& child : _children) {
        // Asks for the child's own switch, not its state in the hierarchy, and the object that the
        // search began with is not tested. A search can therefore succeed below an inactive
        // parent.
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        if (Component* found = child->FindDownwards(type, inactive)) return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::OwnComponents() const {
    std::vector<Component*> found{&_transform};
    for (const auto& component : _components) found.push_back(component.get());
    return found;
}

std::vector<Component*> SceneObject::ComponentsBelow(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

// Parents come before children, and the transform first on each object; BringToLife and DestroyNow
// call their hooks in this order.
void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    found.push_back(&_transform);
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        if (inactive == Inactive::Include || child->_activeSelf) child->CollectComponents(inactive, found);
    }
}

bool SceneObject::CallMethod(std::string_view name, const Value& argument) {
    bool called = false;
    // Walks a copy, since a called method may add or remove components; those destroyed meanwhile
    // are skipped by the check.
    for (Component* component : OwnComponents()) {
        if (!component->IsAlive()) continue;
        const Methods methods = MethodsOf(*component);
        if (const Methods::Method* method = methods.Find(name)) {
            called = true;
            (*method)(argument);
        }
    }
    return called;
}

bool SceneObject::HasMethod(std::string_view name) const {
    return std::ranges::any_of(_components, [&](const auto& own) { return MethodsOf(*own).Find(name) != nullptr; });
}

}  // namespace engine
