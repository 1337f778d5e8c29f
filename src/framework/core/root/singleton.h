#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace framework {

// Marks an object's name as that of a single instance and, if it is a root, keeps it across scene loads.
// An object further down shares the fate of its root.
void AdoptSingletonObject(SceneObject& object);

// Base of a component T of which there is one for the whole run. A second one that wakes removes itself.
template <class T>
class Singleton : public Component {
public:
    // The instance if there is one; never looks for it or creates it.
    static Ref<T> Instance() { return _instance; }

    // Finds or creates the instance; empty once an instance has been destroyed for good.
    static Ref<T> GetInstance() {
        if (*_applicationIsQuitting) return nullptr;
        if (_instance) return _instance;

        const std::vector<Ref<T>> found = Scenes::FindComponents<T>();
        if (found.empty()) return SceneObject::Create(ReadableName(typeid(T)))->template AddComponent<T>();
        _instance = found.front();
        if (found.size() == 1) AdoptSingletonObject(_instance->Object());
        return _instance;
    }

    // Destroys this component, at the end of the frame, in such a way that GetInstance may then make another.
    void DestroyTemporarily() {
        _temporaryDestroy = true;
        DestroyComponent();
    }

protected:
    void Awake() override {
        if (_instance && !IsTheInstance()) return DestroyComponent();
        AdoptSingletonObject(Object());
        _instance = static_cast<T*>(this);
        Initialize();
    }

    virtual void Initialize() {}

    void OnDestroy() override {
        if (IsTheInstance() && !_temporaryDestroy) *_applicationIsQuitting = true;
    }

private:
    bool IsTheInstance() const { return _instance.Life() == Life(); }

    static inline PerRunRef<T> _instance;
    static inline PerRun<bool> _applicationIsQuitting;
    bool _temporaryDestroy = false;
};

}  // namespace framework
