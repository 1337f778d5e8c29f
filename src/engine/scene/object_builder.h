#pragma once

#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Makes objects from a content document, in three steps: the tree with blank components, then their fields (which can
// now refer to anything in the tree), then the waking. The document must last until the fields are read.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Scene& scene) : _scene(scene) {}

    void BuildScene(const Value& document);
    // The same in steps, so that a large scene can be spread over frames: BeginScene, then BuildRoot for each entry of
    // `document["roots"]`, which answers the number of objects it made.
    void BeginScene(const Value& document);
    int BuildRoot(const Value::Entry& root);
    SceneObject& BuildTemplate(const Value& document, std::string_view defaultName);
    void ReadFields();
    void BringToLife();

    // Makes objects from other objects instead; see Instantiate.
    static Ref<SceneObject> Clone(const SceneObject& original, SceneObject* parent);

private:
    struct BlankComponent {
        Component* Instance;
        const Value* Source;
    };

    SceneObject& BuildObject(const Value& node, std::string_view name, SceneObject* parent);
    void AddComponent(SceneObject& object, const Value::Entry& entry);
    static std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, SceneObject* parent, Scene& scene,
                                                  CloneMap& clones);
    static void CopyFields(const SceneObject& original, SceneObject& copy, const CloneMap& clones);

    Scene& _scene;
    std::vector<SceneObject*> _roots;
    std::vector<BlankComponent> _blanks;
    bool _isAbstract = false;
};

}  // namespace engine
