/*
 * Builds object trees from content documents or from existing objects. For documents, BuildObject
 * makes the tree depth first and notes each blank component with its source in `_blanks`;
 * ReadFields then fills these, and BringToLife wakes the roots. Clone follows the same order:
 * CloneTree makes the copies and records them in a map, CopyFields fills the components with the
 * help of that map, and waking comes last. No component's fields are filled before the whole tree
 * exists, so they can refer to any part of it.
 */
#include "engine/scene/object_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Vec4 MinAndMax;
};

const AnchorPreset AnchorPresets[] = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},        {"top-edge", {0, 1, 1, 1}},    {"bottom-edge", {0, 0, 1, 0}},
    {"left-edge", {0, 0, 0, 1}},      {"right-edge", {1, 0, 1, 1}},  {"stretch-x", {0, 0.5, 1, 0.5}},
    {"stretch-y", {0.5, 0, 0.5, 1}},
};

// Answers the lower left anchor in x and y and the upper right one in z and w. Accepts a preset's
// name, a point or all four numbers; an unknown name fails with the list of presets.
Vec4 ReadAnchors(const Value& value) {
    if (value.IsText()) {
        std::vector<std::string_view> names;
        for (const AnchorPreset& preset : AnchorPresets) {
            if (preset.Name == value.AsText()) return preset.MinAndMax;
            names.push_back(preset.Name);
        }
        value.Fail(fmt::format("'{}' is not one of: {}", value.AsText(), fmt::join(names, ", ")));
    }
    // A point serves as both corners: [0.5, 1] gives (0.5, 1, 0.5, 1), the same as "top".
    if (value.AsList().size() == 2) {
        Vec2 point;
        FromValue(value, point);
        return {point, point};
    }
    Vec4 minAndMax;
    FromValue(value, minAndMax);
    return minAndMax;
}

// The keys of an object besides its transform's own fields.
struct ObjectKeys {
    std::string Name;
    std::string Tag = {};
    bool Active = true;
    int Layer = 0;
    // Empty when the key is absent, which leaves the offsets alone. An inset of 10, 20, 30, 40
    // becomes the offsets (10, 40) and (-30, -20).
    std::optional<Vec4> Inset = {};
};

// A key whose value is looked at elsewhere.
struct Elsewhere {};

// Counts the object itself too: a root with two children, one of which has a child of its own,
// gives 4.
int CountTree(const SceneObject& object) {
    int count = 1;
    for (const auto& child : object.ChildList()) count += CountTree(*child);
    return count;
}

}  // namespace

// Reads nothing, so that BuildObject can list a key among the fields while other code handles its
// value.
template <>
struct Codec<Elsewhere> {
    static void Read(Elsewhere&, const Value&, Reader&) {}
};

void ObjectBuilder::BuildScene(const Value& document) {
    BeginScene(document);
    for (const Value::Entry& root : document["roots"].AsMap()) BuildRoot(root);
}

void ObjectBuilder::BeginScene(const Value& document) {
    _isAbstract = IsAbstract(document);
    for (const auto& [key, item] : document.AsMap()) {
        if (key != "roots" && key != "abstract") item.Fail(fmt::format("unknown key '{}' in a scene", key));
    }
}

// Only roots made here are noted for BringToLife; a tree from BuildTemplate is not, and so stays
// asleep.
int ObjectBuilder::BuildRoot(const Value::Entry& root) {
    const SceneObject& object = *_roots.emplace_back(&BuildObject(root.Item, root.Key, nullptr));
    return CountTree(object);
}

SceneObject& ObjectBuilder::BuildTemplate(const Value& document, std::string_view defaultName) {
    _isAbstract = IsAbstract(document);
    return BuildObject(document, defaultName, nullptr);
}

SceneObject& ObjectBuilder::BuildObject(const Value& node, std::string_view name, SceneObject* parent) {
    SceneObject& object = SceneObject::Insert({}, parent, _scene);
    Transform& transform = object.GetTransform();
    // Anchors are set before the transform's own fields and the inset are applied, so those act on
    // the final anchors.
    if (const Value* anchor = node.Find("anchor")) {
        const Vec4 anchors = ReadAnchors(*anchor);
        transform.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    }

    // The defaults hold for keys that the node leaves out: the name is the node's key in its
    // parent's map, and the layer is that of the parent, or 0 for a root.
    ObjectKeys keys{.Name = std::string(name), .Layer = parent ? parent->Layer() : 0};
    Elsewhere elsewhere;
    Fields fields = Fields::Of(transform);
    fields("name", keys.Name)("tag", keys.Tag)("active", keys.Active)("layer", keys.Layer)("inset", keys.Inset);
    fields("anchor", elsewhere)("components", elsewhere)("children", elsewhere)("abstract", elsewhere);
    ContentReader reader;
    fields.Read(node, reader);
    // An inherited layer passed this test on the parent, so a bad one can only come from this
    // node's own key.
    if (keys.Layer < 0 || keys.Layer > 31) node["layer"].Fail("a layer is between 0 and 31");

    object._name = std::move(keys.Name);
    object._tag = std::move(keys.Tag);
    object._activeSelf = keys.Active;
    object._layer = keys.Layer;
    transform.OnFieldsChanged();
    // Left, top, right, bottom, like the borders of a nine-sliced picture.
    if (const auto& inset = keys.Inset) transform.SetOffsets({inset->x, inset->w}, {-inset->z, -inset->y});

    if (const Value* components = node.Find("components")) {
        for (const Value::Entry& entry : components->AsMap()) AddComponent(object, entry);
    }
    if (const Value* children = node.Find("children")) {
        for (const auto& [childName, child] : children->AsMap()) BuildObject(child, childName, &object);
    }
    return object;
}

void ObjectBuilder::AddComponent(SceneObject& object, const Value::Entry& entry) {
    // What follows a '#' only tells keys apart: "Image#1" and "Image#2" both give an Image.
    // Without one, find answers npos and the whole key is the type.
    const std::string_view typeName = std::string_view(entry.Key).substr(0, entry.Key.find('#'));
    const TypeRegistry::Factory factory = TypeRegistry::Find(typeName);
    if (!factory) entry.Item.Fail(fmt::format("unknown component '{}'; does it have a REGISTER_TYPE?", typeName));
    try {
        // Keeps a pointer into the document, not a copy. If the object refuses the component, the
        // error is reported at its entry.
        _blanks.push_back({&object.Attach(factory), &entry.Item});
    } catch (const std::invalid_argument& error) {
        entry.Item.Fail(error.what());
    }
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, source] : std::exchange(_blanks, {})) {
        ContentReader reader(&component->Object(), _isAbstract);
        // `enabled` is a setting of every component and not one of its described fields, so it is
        // taken out of a copy before the rest is read.
        if (const Value* enabled = source->Find("enabled")) {
            component->SetEnabled(enabled->AsBool());
            Value others = *source;
            others.Erase("enabled");
            ReadRecord(*component, others, reader);
        } else {
            ReadRecord(*component, *source, reader);
        }
    }
}

void ObjectBuilder::BringToLife() {
    SceneObject::BringToLife(_roots);
}

// The copy knows its parent and scene, but is not yet in the parent's list of children. Every
// object, transform and component is entered in `clones` beside its copy, so that references
// within the original can be turned into references within the copy.
std::unique_ptr<SceneObject> ObjectBuilder::CloneTree(const SceneObject& original, SceneObject* parent, Scene& scene,
                                                      CloneMap& clones) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name));
    copy->_parent = parent;
    copy->_scene = &scene;
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    Codec<Transform>::Copy(original._transform, copy->_transform, clones);
    clones.emplace(&original, copy.get());
    clones.emplace(&original._transform, &copy->_transform);
    for (const auto& component : original._components) {
        Component& blank = copy->Attach(SceneObject::FactoryOf(*component));
        blank.SetEnabled(component->IsEnabled());
        clones.emplace(component.get(), &blank);
    }
    for (const auto& child : original._children)
        copy->_children.push_back(CloneTree(*child, copy.get(), scene, clones));
    return copy;
}

// Pairs components and children by index, which is sound because CloneTree made them in the same
// order and nothing in the copy has woken since.
void ObjectBuilder::CopyFields(const SceneObject& original, SceneObject& copy, const CloneMap& clones) {
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        Codec<Component>::Copy(*original._components[i], *copy._components[i], clones);
    }
    for (std::size_t i = 0; i < original._children.size(); ++i) {
        CopyFields(*original._children[i], *copy._children[i], clones);
    }
}

Ref<SceneObject> ObjectBuilder::Clone(const SceneObject& original, SceneObject* parent) {
    // The copy joins its parent only when it is complete, as that parent may lie within the original.
    CloneMap clones;
    // Without a parent, the copy goes to the active scene.
    std::unique_ptr<SceneObject> owned =
        CloneTree(original, parent, parent ? parent->GetScene() : Scenes::Active(), clones);
    SceneObject* const copy = owned.get();
    CopyFields(original, *copy, clones);
    copy->Siblings().push_back(std::move(owned));
    copy->MarkChanged();

    // Taken before waking, as a hook may destroy the copy; the raw pointer could not tell.
    const Ref<SceneObject> handle = copy;
    SceneObject::BringToLife({&copy, 1});
    return handle;
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent) {
    return ObjectBuilder::Clone(original, parent.Get());
}

}  // namespace engine
