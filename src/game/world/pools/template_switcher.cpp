/*
 * Keeps one child instance per template and switches between them by their active flags. A
 * template met before gets its old instance back from the list of pairs; a new one is instantiated
 * under this object and added.
 */
#include "game/world/pools/template_switcher.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(TemplateSwitcher);

void TemplateSwitcher::Describe(Fields& f) {
    f("CurrentTemplate", _currentTemplate)("CurrentInstance", _currentInstance);
    f("ForcedInstanceName", _forcedInstanceName);
}

void TemplateSwitcher::OnCreated() {
    // Without this entry, switching back to the preset template would create a second instance of
    // it.
    if (_currentTemplate && _currentInstance) _instanceByTemplate.push_back({_currentTemplate, _currentInstance});
}

Ref<SceneObject> TemplateSwitcher::SetCurrentInstance(const Ref<SceneObject>& original) {
    if (_currentInstance) _currentInstance->SetActive(false);
    _currentTemplate = original;
    _currentInstance = original ? InstanceOf(*original) : nullptr;
    if (_currentInstance) _currentInstance->SetActive(true);
    return _currentInstance;
}

Ref<SceneObject> TemplateSwitcher::InstanceOf(SceneObject& original) {
    // An entry whose instance has become empty is dropped, so that its template is instantiated
    // anew.
    std::erase_if(_instanceByTemplate, [](const Entry& entry) { return !entry.Instance; });
    for (const Entry& entry : _instanceByTemplate) {
        if (entry.Template == &original) return entry.Instance;
    }

    const Ref<SceneObject> instance = Instantiate(original, Object());
    if (!_forcedInstanceName.empty()) instance->SetName(_forcedInstanceName);
    _instanceByTemplate.push_back({original, instance});
    return instance;
}

}  // namespace game
