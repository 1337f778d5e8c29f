#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/described.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/scene/routine_runner.h"

namespace engine {

class Methods;
class SceneObject;
class Transform;

// Whether a search through descendants also looks at inactive objects.
enum class Inactive { Skip, Include };

// A piece of behaviour on a scene object. Include scene_object.h to use one.
//
// The hooks come in this order: OnCreated, Awake, OnEnable, Start, then Update and LateUpdate every frame, OnDisable,
// OnDestroy. Any of them may deactivate, reactivate or destroy the object. A constructor must do nothing but set
// defaults: it also runs for templates, and before the fields and the object are known.
class Component : public Described {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    // "Main/Hud/Coins:Text", for messages.
    std::string Path() const;

    // A disabled component gets no Start or updates, but it still wakes, and its routines go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsAwake() const { return _awake; }

    // Removes this component alone, at the end of the frame. To remove its object, use Object().Destroy().
    void DestroyComponent(float afterSeconds = 0);

    // The same look-ups as on the object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    // Runs the first step at once. The routine ends when this component is destroyed or its object deactivated;
    // on an inactive object it does not start at all.
    RoutineHandle StartRoutine(Routine routine);
    // Calls `action` after that many scaled seconds, as a routine of this component.
    RoutineHandle CallAfter(double seconds, Action action);
    void StopAllRoutines();

    // Lists what content may call by name; see methods.h. An override calls its base's first.
    virtual void DescribeMethods(Methods&) {}

protected:
    // The fields are set and the object is in a scene, active or not; nothing that was made with it is awake yet.
    virtual void OnCreated() {}
    // Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Refs to it, and to what is destroyed with it, still work here.
    virtual void OnDestroy() {}

    // The rest reach components that are awake, enabled or not. These three need an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object, or one of its ancestors, has been deactivated.
    virtual void OnObjectDeactivated() {}
    // The object, or one of its ancestors, has got another parent.
    virtual void OnParentChanged() {}
    // A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    // The size or the pivot of the object's rectangle has changed.
    virtual void OnRectChanged() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;
    friend class RoutineRunner;

    // Private so that no override calls them: reaching these defaults is how the engine learns that a component has no
    // per-frame work, and stops visiting it. Override them as usual.
    virtual void Update() { _update.Wanted = false; }
    virtual void LateUpdate() { _lateUpdate.Wanted = false; }

    // Runs whichever of Awake, OnEnable and OnDisable the present state calls for.
    void SyncWithObject();
    void RunOnDestroy();

    struct FrameCall {
        bool Wanted = true;
        bool Listed = false;
    };

    SceneObject* _object = nullptr;
    TypeRegistry::Factory _factory = nullptr;
    // Routines belong to the generation that they were started in; moving on to the next ends them all.
    unsigned _routineGeneration = 0;
    FrameCall _update;
    FrameCall _lateUpdate;
    bool _enabled = true;
    bool _awake = false;
    bool _waking = false;
    bool _onActiveObject = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

}  // namespace engine
