#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace game {

// Shows one template at a time as its child. Each is instantiated once, and keeps its state while another shows.
class TemplateSwitcher : public Component {
public:
    void Describe(Fields& f) override;

    // An empty template shows nothing.
    Ref<SceneObject> SetCurrentInstance(const Ref<SceneObject>& original);
    // The same, answering the first T on the instance or below it.
    template <class T>
    Ref<T> SetCurrentInstance(const Ref<SceneObject>& original) {
        const Ref<SceneObject> instance = SetCurrentInstance(original);
        return instance ? instance->GetComponentInChildren<T>(Inactive::Include) : nullptr;
    }

    const Ref<SceneObject>& CurrentInstance() const { return _currentInstance; }

private:
    struct Entry {
        Ref<SceneObject> Template;
        Ref<SceneObject> Instance;
    };

    void OnCreated() override;
    Ref<SceneObject> InstanceOf(SceneObject& original);

    Ref<SceneObject> _currentTemplate;
    Ref<SceneObject> _currentInstance;
    std::string _forcedInstanceName;
    std::vector<Entry> _instanceByTemplate;
};

}  // namespace game
