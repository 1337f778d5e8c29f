/*
 * Decides whether a control reacts to input and shows its own lock on the target graphic.
 * AcceptsInput also asks the canvas groups above, while RefreshLook goes by the control's own
 * switch and runs whenever that changes.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"

namespace engine {

void Control::Describe(Fields& f) {
    f("Interactable", _interactable)("TargetGraphic", _targetGraphic);
    f("DisabledSprite", _disabledSprite)("DisabledTint", _disabledTint);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshLook();
}

bool Control::AcceptsInput() const {
    return IsActiveAndEnabled() && _interactable && CanvasGroup::AllAllow(Object(), &CanvasGroup::Interactable);
}

bool Control::IsReachable() const {
    if (!AcceptsInput()) return false;
    const std::vector<RaycastHit> hits = RaycastAll(ScreenBounds(GetTransform()).Center());
    // The frontmost hit counts: if it leads to another control or to none, as with a panel lying
    // on top, this one is not reachable.
    return !hits.empty() && EventSystem::FindHandler<Control>(hits.front().Object) == &Object();
}

Ref<Graphic> Control::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic : GetComponent<Graphic>();
}

void Control::RefreshLook() {
    // Before the control is awake its graphic is left alone.
    const Ref<Graphic> graphic = IsAwake() ? TargetGraphic() : nullptr;
    if (!graphic) return;
    // A disabled control goes back to its normal look, even if it is locked.
    const bool locked = IsEnabled() && !_interactable;
    if (const Ref<Image> image = graphic.As<Image>(); image && _disabledSprite) {
        image->SetOverrideSprite(locked ? _disabledSprite : nullptr);
    } else {
        graphic->SetTint(locked ? _disabledTint : Color::White());
    }
}

}  // namespace engine
