#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// For the components of a pooled template that want to hear when their instance is handed out and taken back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // The instance is in its new place, and active.
    virtual void OnSpawned() = 0;
    // The instance is still in its place, and is about to be deactivated.
    virtual void OnDespawned() = 0;
};

struct TemplatePoolSettings {
    Ref<SceneObject> Template;
    // How many instances to make ahead of their first use.
    int PreloadAmount = 0;

    void Describe(Fields& f);
    void Check() const;
};

// Hands out instances of any template and takes them back, so that short-lived objects are made only once.
// Spare instances wait, inactive, under the pool's own object.
class Pool : public Component {
public:
    void Describe(Fields& f) override;

    void AddTemplate(const TemplatePoolSettings& settings);
    // The first that content lists, for a pool that serves one kind of object. Empty if it lists none.
    Ref<SceneObject> FirstTemplate() const { return _templates.empty() ? nullptr : _templates.front().Template; }

    // An active instance with the template's local placement, as the last child of `parent`, or else of the pool.
    Ref<SceneObject> Spawn(SceneObject& original, const Ref<SceneObject>& parent = nullptr);
    Ref<SceneObject> Spawn(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr) {
        return Spawn(*original, parent);
    }
    template <std::derived_from<Component> T>
    Ref<T> Spawn(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
        return Spawn(original->Object(), parent)->template GetComponent<T>();
    }

    // Does nothing unless the object is out on loan from this pool.
    void Despawn(SceneObject& instance);
    // The same after that many scaled seconds, unless the instance has come back meanwhile.
    void DespawnAfter(SceneObject& instance, float seconds);
    void DespawnAll();
    bool IsSpawned(const SceneObject& instance) const;

private:
    struct Instance {
        Ref<SceneObject> Object;
        Ref<SceneObject> Template;
        // Taken when the instance is made, so that objects put under it later do not hear its notices.
        std::vector<Ref<IPoolable>> Listeners;
        RoutineHandle PendingDespawn;
    };

    void Awake() override;
    Instance MakeInstance(SceneObject& original, const Ref<SceneObject>& parent);
    Instance TakeInstance(SceneObject& original, const Ref<SceneObject>& parent);
    void PutAway(Instance instance);

    std::vector<TemplatePoolSettings> _templates;
    std::vector<Instance> _spawned;
    std::vector<Instance> _spare;
};

}  // namespace engine
