/*
 * Lends out copies of templates and keeps the returned ones for reuse. A record of each copy moves
 * between two lists: Spawn takes it from _spare, or makes it, and puts it in _spawned, and Despawn
 * moves it back through PutAway. The listeners and the pending timer travel with the record.
 * Listeners can call back into the pool, so the lists are brought up to date before any listener
 * is told.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace engine {
namespace {

// The list is taken by value: a listener may spawn or despawn, which moves the pool's records about.
void Tell(std::vector<Ref<IPoolable>> listeners, void (IPoolable::*notice)()) {
    for (const Ref<IPoolable>& listener : listeners) {
        // A listener may have been destroyed by the time its turn comes, for instance by one told
        // before it.
        if (listener) ((*listener).*notice)();
    }
}

}  // namespace

REGISTER_TYPE(Pool);

void TemplatePoolSettings::Describe(Fields& f) {
    f("Template", Template)("PreloadAmount", PreloadAmount);
}

void TemplatePoolSettings::Check() const {
    Require(PreloadAmount >= 0, "PreloadAmount cannot be negative");
}

void Pool::Describe(Fields& f) {
    f("Templates", _templates);
}

void Pool::Awake() {
    for (const TemplatePoolSettings& settings : _templates) AddTemplate(settings);
}

void Pool::AddTemplate(const TemplatePoolSettings& settings) {
    // The template is looked at only inside the loop, so with an amount of 0 it may be empty.
    for (int i = 0; i < settings.PreloadAmount; ++i) PutAway(MakeInstance(*settings.Template, Object()));
}

Pool::Instance Pool::MakeInstance(SceneObject& original, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Instantiate(original, parent);
    return {object, original, object->GetComponentsInChildren<IPoolable>(Inactive::Include), {}};
}

Pool::Instance Pool::TakeInstance(SceneObject& original, const Ref<SceneObject>& parent) {
    // The test for a live object passes over spares that were destroyed while they waited.
    const auto spare = std::ranges::find_if(
        _spare, [&](const Instance& instance) { return instance.Object && instance.Template == &original; });
    if (spare == _spare.end()) return MakeInstance(original, parent);

    // The record is moved out first, since the erase ends the iterator's validity.
    Instance instance = std::move(*spare);
    _spare.erase(spare);
    instance.Object->SetParent(parent, Keep::LocalPlacement);
    instance.Object->SetAsLastSibling();
    // The last user may have moved the object, so it gets the template's transform again.
    CopyField(original.GetTransform(), instance.Object->GetTransform(), {});
    return instance;
}

Ref<SceneObject> Pool::Spawn(SceneObject& original, const Ref<SceneObject>& parent) {
    // Instances that were destroyed along with their parent never come back.
    std::erase_if(_spawned, [](const Instance& instance) { return !instance.Object; });

    // A local copy is kept because the hooks and listeners below may change _spawned, which would
    // leave a reference into it dangling.
    const Instance instance = TakeInstance(original, parent ? parent : Ref<SceneObject>(Object()));
    _spawned.push_back(instance);
    instance.Object->SetActive(true);
    Tell(instance.Listeners, &IPoolable::OnSpawned);
    return instance.Object;
}

void Pool::Despawn(SceneObject& object) {
    const auto spawned = std::ranges::find(_spawned, &object, [](const Instance& i) { return i.Object.Get(); });
    if (spawned == _spawned.end()) return;

    Instance instance = std::move(*spawned);
    // With the record already gone, a listener that despawns the same object again finds nothing
    // and returns.
    _spawned.erase(spawned);
    instance.PendingDespawn.Stop();
    Tell(instance.Listeners, &IPoolable::OnDespawned);
    // A listener may have destroyed the object, and then there is nothing to keep.
    if (instance.Object) PutAway(std::move(instance));
}

void Pool::PutAway(Instance instance) {
    instance.Object->SetActive(false);
    instance.Object->SetParent(Object(), Keep::LocalPlacement);
    _spare.push_back(std::move(instance));
}

void Pool::DespawnAfter(SceneObject& object, float seconds) {
    for (Instance& instance : _spawned) {
        if (instance.Object != &object) continue;
        // A later call replaces the earlier delay: after 5 seconds and then 2, only the 2 count.
        instance.PendingDespawn.Stop();
        instance.PendingDespawn = CallAfter(seconds, {&object, [this, &object] { Despawn(object); }});
    }
}

void Pool::DespawnAll() {
    // Despawn erases from _spawned, so the loop walks a copy.
    for (const Instance& instance : std::vector(_spawned)) {
        if (instance.Object) Despawn(*instance.Object);
    }
}

bool Pool::IsSpawned(const SceneObject& object) const {
    return std::ranges::any_of(_spawned, [&](const Instance& instance) { return instance.Object == &object; });
}

}  // namespace engine
