#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reader.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// What stays the same when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

// A node of a scene: a name, a transform, components and children. Its scene or parent owns it; all others hold a Ref.
// A template is the same kind of tree, in a scene that never wakes: it can be looked at and instantiated.
class SceneObject final : public Tracked {
public:
    // An empty, active object under `parent`, or else at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // From 0 to 31; cameras choose what they draw by layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    bool IsTemplate() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Wakes, enables or disables the components below at once, parents before children.
    void SetActive(bool active);

    // Takes effect at the end of the frame in which that many scaled seconds have passed.
    void Destroy(float afterSeconds = 0);
    // Takes effect now; the memory still lasts until the end of the frame, so running calls are safe.
    void DestroyNow();
    // Moves the root that this object belongs to out of its scene, so that it outlives the scene's unloading.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    // Makes this the last child of `parent`; an empty one makes it a root.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    // True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // A copy, safe to walk while objects are added, moved or destroyed.
    std::vector<Ref<SceneObject>> Children() const;
    // The lists themselves, for hot loops that change nothing.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return _children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return _components; }
    // A descendant by a path of names such as "Panel/Yes"; "." and ".." work too.
    Ref<SceneObject> Find(std::string_view path) const;

    // Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // On an active object the component wakes inside this call; `configure` sets it up before that.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& configure = nullptr) {
        T& component = static_cast<T&>(Attach(&TypeRegistry::Make<T>));
        const Ref<T> handle = component;
        if (configure) configure(component);
        BringToLife(component);
        return handle;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // T is a component class or an interface. Searches begin with this object; those downwards go depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindOnSelf(TargetType::Of<T>()));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return dynamic_cast<T*>(FindUpwards(TargetType::Of<T>()));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(FindDownwards(TargetType::Of<T>(), inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Only<T>(OwnComponents());
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Only<T>(ComponentsBelow(inactive));
    }
    // By the name that content uses: "Image", or "Image#2" for the second one.
    Ref<Component> GetComponent(std::string_view typeName) const;
    Component* FindOnSelf(const TargetType& type) const;

    // Calls the method of that name on each component that lists one; answers whether any did.
    bool CallMethod(std::string_view name, const Value& argument = {});
    bool HasMethod(std::string_view name) const;

    // Changes whenever any object is added, removed, moved in the hierarchy, activated, deactivated or put on another
    // layer, or gains or loses a component.
    static std::uint64_t HierarchyVersion() { return *_hierarchyVersion; }
    // The version at which this object or one below it last changed in one of those ways.
    std::uint64_t ChangedWithin() const { return _changedWithin; }
    // The version at which this object or one above it last changed itself; the others below those do not count.
    std::uint64_t ChangedOnPath() const;

private:
    friend class Scene;
    friend class Transform;
    friend class World;
    friend class ObjectBuilder;
    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    // A new last child or root that stays asleep until BringToLife.
    static SceneObject& Insert(std::string name, SceneObject* parent, Scene& scene);
    Component& Attach(TypeRegistry::Factory factory);
    static TypeRegistry::Factory FactoryOf(const Component& component) { return component._factory; }
    void BringToLife(Component& component);
    static void BringToLife(std::span<SceneObject* const> roots);
    void RemoveComponent(Component& component);

    ObjectList& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, Scene& scene);
    // Stamps this object, and all above it as having changed within, with a new version.
    void MarkChanged();
    void RefreshActivity();
    void RefreshActivityFlags(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    template <class Visit>
    void ForSelfAndDescendants(Visit visit);

    Component* FindUpwards(const TargetType& type) const;
    Component* FindDownwards(const TargetType& type, Inactive inactive) const;
    std::vector<Component*> OwnComponents() const;
    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;

    template <class T>
    static std::vector<Ref<T>> Only(const std::vector<Component*>& components) {
        std::vector<Ref<T>> found;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    static inline PerRun<std::uint64_t> _hierarchyVersion;

    std::string _name;
    std::string _tag;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    ObjectList _children;
    int _layer = 0;
    std::uint64_t _changedSelf = 0;
    std::uint64_t _changedWithin = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

// Copies a template or a live object with all that is below it, keeping its local placement. References within the
// copied tree lead to the copies; only described fields are copied. An active copy wakes inside this call.
// Without a parent the copy is a root of the active scene.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = nullptr);

inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr) {
    return Instantiate(*original, parent);
}

// Copies the component's object, and answers the copy's component of that type.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
    return Instantiate(original->Object(), parent)->template GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return _object->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
    return _object->GetComponentInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
    return _object->GetComponentsInChildren<T>(inactive);
}

}  // namespace engine
