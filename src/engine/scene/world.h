#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// The engine's bookkeeping behind scenes, objects and components: who is due for which hook, and what is to be
// destroyed. Game code has no need of it.
class World {
public:
    World();
    ~World();
    static World& Current();

    RoutineRunner& Routines() { return _routines; }
    // Puts a component that has just been enabled in line for Start and the updates.
    void Enlist(Component& component);
    // `target` is an object or a component.
    void ScheduleDestruction(const Ref<Tracked>& target, float afterSeconds);
    // Keeps the memory of something destroyed until the end of the frame.
    void Bury(std::unique_ptr<Tracked> dead);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDue();
    void FreeBuried();

    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();
    void UnloadAll();

private:
    friend class Scenes;

    struct Doomed {
        Ref<Tracked> Target;
        double Due;
    };

    void ListForUpdates(Component& component);
    void RunFrameCalls(std::vector<Ref<Component>>& list, Component::FrameCall Component::* call,
                       void (Component::*hook)());
    template <class Hook>
    void Broadcast(Hook hook);
    void Unload(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Tracked>> _buried;
    RoutineRunner _routines;
};

}  // namespace engine
