/*
 * Runs a component's life cycle: Awake once, OnEnable and OnDisable in turn, and OnDestroy last.
 * SyncWithObject compares the flags with the object's state and calls whatever is due, so a change
 * to either has to be followed by it.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine WaitThenCall(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

const std::string& Component::Name() const {
    return _object->Name();
}

std::string Component::Path() const {
    return _object->Path() + ':' + TypeRegistry::NameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake the flag is only stored; SyncWithObject reads it once the object is active.
    if (_awake) SyncWithObject();
}

void Component::DestroyComponent(float afterSeconds) {
    World::Current().ScheduleDestruction(this, afterSeconds);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy() || _dying) return {};
    return World::Current().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::CallAfter(double seconds, Action action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    ++_routineGeneration;
}

void Component::SyncWithObject() {
    // Whatever Awake does to the object is caught up with when it returns.
    if (_waking) return;
    if (!_awake && !_dying && _object->IsActiveInHierarchy()) {
        _awake = _waking = true;
        Guarded(*this, [this] { Awake(); });
        _waking = false;
    }

    const bool wasOnActiveObject = std::exchange(_onActiveObject, _awake && _object->IsActiveInHierarchy());
    if (wasOnActiveObject && !_onActiveObject) Guarded(*this, [this] { OnObjectDeactivated(); });

    const bool live = _awake && _enabled && !_dying && _object->IsActiveInHierarchy();
    if (live == _live) return;
    // Set before the callbacks, so that a SetEnabled from within OnEnable sees the new state and
    // can call OnDisable.
    _live = live;
    if (live) World::Current().Enlist(*this);
    Guarded(*this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunOnDestroy() {
    // Marked first, so that SyncWithObject calls OnDisable on a live component, and does not wake
    // one that never woke. A second call does nothing.
    if (std::exchange(_dying, true)) return;
    StopAllRoutines();
    SyncWithObject();
    if (_awake) Guarded(*this, [this] { OnDestroy(); });
}

}  // namespace engine
