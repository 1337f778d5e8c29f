/*
 * Carries components from being enabled, through Start and the updates, to their destruction, and
 * owns the scenes. A component enters by Enlist, waits for RunStarts if it has not started, and
 * then stays in the update lists while it is live and wants the calls. Destruction has two steps:
 * DestroyDue ends lives, while memory handed to Bury stays until FreeBuried. Hooks may add to the
 * queues while these are being walked, so the loops go by index.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/scene/engine.h"

namespace engine {

World::World() {
    _scenes.push_back(std::make_unique<Scene>("Persistent"));
}

World::~World() = default;

World& World::Current() {
    return *Engine::Current()._world;
}

void World::Enlist(Component& component) {
    if (component._started) {
        ListForUpdates(component);
    } else {
        _starting.emplace_back(component);
    }
}

void World::ListForUpdates(Component& component) {
    const auto add = [&](std::vector<Ref<Component>>& list, Component::FrameCall& call) {
        // Listed keeps a component from standing in the same list twice, which would run its hook
        // twice in one pass.
        if (call.Wanted && !std::exchange(call.Listed, true)) list.emplace_back(component);
    };
    add(_updating, component._update);
    add(_lateUpdating, component._lateUpdate);
}

void World::RunStarts() {
    // By index: one Start may enable further components, which then start in the same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // A component that is not live at its turn stays unstarted and drops out of the queue, so
        // it has to be enlisted again to get its Start. One that was queued twice is skipped the
        // second time.
        if (!component || !component->_live || std::exchange(component->_started, true)) continue;
        ListForUpdates(*component);
        Guarded(*component, [&] { component->Start(); });
    }
    _starting.clear();
}

void World::RunFrameCalls(std::vector<Ref<Component>>& list, Component::FrameCall Component::* call,
                          void (Component::*hook)()) {
    // The count is taken once, so what a hook adds to the list waits for the next pass.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_live) Guarded(*component, [&] { (component->*hook)(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component) return true;
        Component::FrameCall& state = (*component).*call;
        // Clearing Listed together with the removal lets ListForUpdates add the component again
        // later.
        state.Listed = state.Wanted && component->_live;
        return !state.Listed;
    });
}

void World::RunUpdates() {
    RunFrameCalls(_updating, &Component::_update, &Component::Update);
}

void World::RunLateUpdates() {
    RunFrameCalls(_lateUpdating, &Component::_lateUpdate, &Component::LateUpdate);
}

void World::ScheduleDestruction(const Ref<Tracked>& target, float afterSeconds) {
    _doomed.push_back({target, Time::Scaled() + afterSeconds});
}

void World::DestroyDue() {
    // By index: what the hooks doom in their turn goes in the same pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].Due > Time::Scaled()) continue;
        // Emptied before the hooks run, so the entry cannot be carried out twice; the local copy
        // also survives if _doomed grows and moves its entries.
        const Ref<Tracked> target = std::exchange(_doomed[i].Target, nullptr);
        if (const Ref<SceneObject> object = target.As<SceneObject>()) object->DestroyNow();
        if (Component* component = target.As<Component>().Get()) {
            Guarded(*component, [&] { component->Object().RemoveComponent(*component); });
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Target; });
}

void World::Bury(std::unique_ptr<Tracked> dead) {
    _buried.push_back(std::move(dead));
}

// Destructors may bury more. Each round first swaps in an empty list for them to push into, and
// the loop ends once a round adds nothing.
void World::FreeBuried() {
    while (!_buried.empty()) std::exchange(_buried, {});
}

template <class Hook>
void World::Broadcast(Hook hook) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component && component->_awake) Guarded(*component, [&] { hook(*component); });
    }
}

void World::SendFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendPause(bool paused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Unload(Scene& scene) {
    scene.DestroyObjects();
    // Looked up after DestroyObjects, so that no change this causes in _scenes can leave the
    // iterator dangling.
    const auto owner = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (owner == _scenes.end()) return;
    scene.EndLife();
    Bury(std::move(*owner));
    _scenes.erase(owner);
}

// The front scene is emptied but kept: of three scenes, the third goes first and then the second.
void World::UnloadAll() {
    while (_scenes.size() > 1) Unload(*_scenes.back());
    _scenes.front()->DestroyObjects();
    _routines.Clear();
    FreeBuried();
}

}  // namespace engine
