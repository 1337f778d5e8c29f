#include "fx/core/fast_update.h"

namespace fx {
namespace {

class FastUpdateComponent : public Component {
    void Update() override { FastUpdate::UpdateFromComponent(); }
};

}  // namespace

void FastUpdate::Add(Signal<>& phase, const Action& handler) {
    if (!_hiddenObject) Inicilize();
    phase.Add(handler);
}

void FastUpdate::Inicilize() {
    _hiddenObject = SceneObject::Create("~FastUpdate");
    // Left in the active scene, it would go with the loader and freeze every effect in the scenes that stay.
    _hiddenObject->KeepAcrossScenes();
    _hiddenObject->AddComponent<FastUpdateComponent>();
}

void FastUpdate::UpdateFromComponent() {
    _before.Dispatch();
    _update.Dispatch();
    _after.Dispatch();
}

void UpdateInEditorCore::OnEnable() {
    Unregister();
    if (RegisterOnBeforeUpdate()) FastUpdate::AddOnBeforeUpdate({this, &UpdateInEditorCore::OnBeforeUpdate});
    if (RegisterOnUpdate()) {
        const Action update{this, &UpdateInEditorCore::OnUpdate};
        switch (OnUpdateExecutionOrder()) {
            case UpdateExecutionOrder::OnBeforeUpdate: FastUpdate::AddOnBeforeUpdate(update); break;
            case UpdateExecutionOrder::OnUpdate: FastUpdate::AddOnUpdate(update); break;
            case UpdateExecutionOrder::OnAfterUpdate: FastUpdate::AddOnAfterUpdate(update); break;
        }
    }
    if (RegisterOnAfterUpdate()) FastUpdate::AddOnAfterUpdate({this, &UpdateInEditorCore::OnAfterUpdate});
}

void UpdateInEditorCore::Unregister() {
    const Action update{this, &UpdateInEditorCore::OnUpdate};
    FastUpdate::RemoveOnBeforeUpdate({this, &UpdateInEditorCore::OnBeforeUpdate});
    FastUpdate::RemoveOnAfterUpdate({this, &UpdateInEditorCore::OnAfterUpdate});
    FastUpdate::RemoveOnUpdate(update);
    FastUpdate::RemoveOnBeforeUpdate(update);
    FastUpdate::RemoveOnAfterUpdate(update);
}

}  // namespace fx
