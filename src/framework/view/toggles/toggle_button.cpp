/*
 * Flips a status on each click while enabled, swaps the icon's sprite to match and then signals
 * the new status.
 */
#include "framework/view/toggles/toggle_button.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace framework {

REGISTER_TYPE(ToggleButton);

void ToggleButton::Describe(Fields& f) {
    f.Required("OnSprite", OnSprite).Required("OffSprite", OffSprite);
}

void ToggleButton::Check() const {
    Require(GetComponent<Button>() && Icon(), "ToggleButton needs a Button, and a child 'Icon' with an Image");
}

// The status and sprite are set before the signal, so a listener that reads CurrentStatus gets the
// new value.
void ToggleButton::SetNewStatus(bool on) {
    _status = on;
    Icon()->SetSprite(on ? OnSprite : OffSprite);
    OnStatusChanged.Dispatch(on);
}

void ToggleButton::OnEnable() {
    GetComponent<Button>()->OnClick.Add(this, &ToggleButton::SwitchStatus);
}

void ToggleButton::OnDisable() {
    // The button may already be gone by now, unlike in OnEnable.
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.Remove(this, &ToggleButton::SwitchStatus);
}

Ref<Image> ToggleButton::Icon() const {
    const Ref<SceneObject> icon = Object().Find("Icon");
    return icon ? icon->GetComponent<Image>() : nullptr;
}

}  // namespace framework
