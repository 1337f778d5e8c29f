/*
 * Builds, changes and destroys the object tree and tells components about it through their hooks.
 * A new object is inserted asleep and woken by BringToLife as a second step. One list owns each
 * object, its parent's children or its scene's roots; Detach takes the pointer out, and MoveTo,
 * SetSiblingIndex or World::Bury receives it. Whether an object is active is derived: flags are
 * brought up to date through the subtree first, and components sync with them afterwards.
 * MarkChanged stamps changes with a rising version number.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

// Hooks can do anything to the hierarchy, so they are called from a list gathered beforehand. Plain pointers are safe
// in such a list: what is destroyed meanwhile is only marked, and freed at the end of the frame.

namespace engine {

// Goes parent first over the live child lists, so the visitor must not add, move or remove
// objects. It is copied at each level; results have to go through captured references.
template <class Visit>
void SceneObject::ForSelfAndDescendants(Visit visit) {
    visit(*this);
    for (const auto& child : _children) child->ForSelfAndDescendants(visit);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    _transform._object = this;
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject* const object = &Insert(std::move(name), parent.Get(), Scenes::Active());
    if (parent) object->_layer = parent->_layer;
    const Ref<SceneObject> handle = object;
    BringToLife({&object, 1});
    return handle;
}

SceneObject& SceneObject::Insert(std::string name, SceneObject* parent, Scene& scene) {
    auto* object = new SceneObject(std::move(name));
    object->_parent = parent;
    // The scene argument counts only for a root. Parent and scene must be set before the next
    // line, because Siblings picks the owning list from them.
    object->_scene = parent ? parent->_scene : &scene;
    object->Siblings().emplace_back(object);
    object->MarkChanged();
    return *object;
}

Component& SceneObject::Attach(TypeRegistry::Factory factory) {
    std::unique_ptr<Described> made = factory();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) throw std::invalid_argument("this type is not a component");
    _components.emplace_back(static_cast<Component*>(made.release()));
    component->_object = this;
    // Kept as the mark of the exact type: GetComponent by name compares factories.
    component->_factory = factory;
    MarkChanged();
    return *component;
}

void SceneObject::BringToLife(Component& component) {
    if (IsTemplate()) return;
    Guarded(component, [&] { component.OnCreated(); });
    component.SyncWithObject();
}

void SceneObject::BringToLife(std::span<SceneObject* const> roots) {
    if (roots.empty() || roots.front()->IsTemplate()) return;
    std::vector<Component*> created;
    std::vector<Component*> activated;
    for (SceneObject* root : roots) {
        root->CollectComponents(Inactive::Include, created);
        // Inserted objects start with their flag off, so this lists just the components whose
        // object now turns active.
        root->RefreshActivityFlags(activated);
    }
    // All flags are set by now, and OnCreated reaches the whole batch, inactive objects included,
    // before the first component syncs.
    for (Component* component : created) Guarded(*component, [&] { component->OnCreated(); });
    for (Component* component : activated) component->SyncWithObject();
    for (SceneObject* root : roots) {
        if (root->_parent) root->_parent->Notify(&Component::OnChildrenChanged);
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::MarkChanged() {
    // With the counter at 7, a change to a grandchild stamps 8 as its _changedSelf, and as
    // _changedWithin on it, its parent and the root. Its siblings keep their numbers.
    const std::uint64_t now = ++*_hierarchyVersion;
    _changedSelf = now;
    for (SceneObject* object = this; object; object = object->_parent) object->_changedWithin = now;
}

std::uint64_t SceneObject::ChangedOnPath() const {
    std::uint64_t latest = 0;
    for (const SceneObject* object = this; object; object = object->_parent)
        latest = std::max(latest, object->_changedSelf);
    return latest;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) MarkChanged();
}

bool SceneObject::IsTemplate() const {
    return _scene->IsDormant();
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only the object's own switch changes: the refresh finds the same
    // result and calls nothing.
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The hooks may switch other objects meanwhile, so each call takes a list of its own from those kept for it.
    static std::vector<std::vector<Component*>> spare;
    std::vector<Component*> affected;
    if (!spare.empty()) {
        affected = std::move(spare.back());
        spare.pop_back();
    }
    RefreshActivityFlags(affected);
    for (Component* component : affected) component->SyncWithObject();
    affected.clear();
    spare.push_back(std::move(affected));
}

void SceneObject::RefreshActivityFlags(std::vector<Component*>& affected) {
    // Reads the parent's finished flag, which is why the walk goes from the top down. A dying
    // object counts as switched off, and so does a root in a template scene.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : !IsTemplate());
    // Those below depend on this flag and their own switches, so if it stays, they are right
    // already and the walk can end.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    MarkChanged();
    if (!active) _transform.StopAllRoutines();
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->RefreshActivityFlags(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Size and element are read afresh each round because a hook may add components and so
    // reallocate the list.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._awake && !component._dying) Guarded(component, [&] { (component.*hook)(); });
    }
}

void SceneObject::Destroy(float afterSeconds) {
    World::Current().ScheduleDestruction(this, afterSeconds);
}

void SceneObject::DestroyNow() {
    // The flag is raised before the first hook, so a hook that destroys this object again returns
    // here.
    if (!IsAlive() || std::exchange(_dying, true)) return;
    // With _dying set, this switches off a tree that was active, before any RunOnDestroy.
    RefreshActivity();
    for (Component* component : ComponentsBelow(Inactive::Include)) {
        // A hook may have rescued part of the tree by moving it elsewhere.
        if (component->_object->IsWithin(*this)) component->RunOnDestroy();
    }
    // A hook may also have destroyed an ancestor, which has then buried this object with it.
    if (!IsAlive()) return;

    // Walks the tree as the hooks left it: a part moved elsewhere is no longer below and stays
    // alive.
    ForSelfAndDescendants([](SceneObject& object) {
        object.EndLife();
        object._transform.EndLife();
        for (const auto& component : object._components) component->EndLife();
    });
    // Detach finds the list through _parent, so that is cleared only afterwards. The parent is
    // told once the child is gone from its list.
    World::Current().Bury(Detach());
    if (SceneObject* parent = std::exchange(_parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == &_transform) throw std::logic_error("A transform goes only with its object");
    component.RunOnDestroy();
    if (!component.IsAlive()) return;
    component.EndLife();
    // Searched only after the hook, which may have shifted the list.
    const auto owner = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    World::Current().Bury(std::move(*owner));
    _components.erase(owner);
    MarkChanged();
}

void SceneObject::KeepAcrossScenes() {
    Root().MoveTo(nullptr, Scenes::Persistent());
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject::ObjectList& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Hands over ownership and leaves _parent and _scene as they were: the caller has to list the
// object again or bury it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    // While the ones above are still those it leaves.
    MarkChanged();
    ObjectList& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
    if (!IsAlive()) return;
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    if (_scene != &scene) ForSelfAndDescendants([&](SceneObject& object) { object._scene = &scene; });
    Siblings().push_back(std::move(self));
    // Detach stamped the ancestors left behind; this stamps the new ones.
    MarkChanged();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject* const oldParent = _parent;
    SceneObject* const newParent = parent.Get();
    if (newParent == oldParent || !IsAlive()) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    if (newParent && newParent->IsTemplate() != IsTemplate()) {
        throw std::logic_error(Path() + " cannot move between a template and a scene; instantiate the template");
    }

    // Read before the move, since these values come from the present chain of parents.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = _transform.WorldScale();
    const Vec2 size = _transform.Size();
    MoveTo(newParent, newParent ? *newParent->_scene : *_scene);
    _transform.RefreshRect();
    if (keep == Keep::WorldPlacement) {
        const Vec3 inherited = newParent ? newParent->_transform.WorldScale() : Vec3(1);
        Vec3 localScale = _transform.LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an inherited 3 becomes a local 2. Where the inherited scale
            // is 0, no local value can restore it, so the old one stays.
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
        _transform.SetLocalScale(localScale);
        _transform.SetSize(size);
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }

    RefreshActivity();
    std::vector<SceneObject*> moved;
    ForSelfAndDescendants([&](SceneObject& object) { moved.push_back(&object); });
    for (SceneObject* object : moved) object->Notify(&Component::OnParentChanged);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    const ObjectList& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    ObjectList& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts in the list without this object: in A B C D, moving A to 2 leaves B C D and
    // then gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace engine
