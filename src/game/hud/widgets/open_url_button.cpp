/*
 * Listens to a button while enabled, and opens the address on a tap unless it is empty.
 */
#include "game/hud/widgets/open_url_button.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace game {

REGISTER_TYPE(OpenURLButton);

void OpenURLButton::Describe(Fields& f) {
    f("Button", _button)("AndroidURL", _androidURL);
}

void OpenURLButton::OnEnable() {
    // The button found is kept, so OnDisable unsubscribes from the same one.
    if (!_button) _button = GetComponent<Button>();
    if (_button) _button->OnClick.Add(this, &OpenURLButton::Open);
}

void OpenURLButton::OnDisable() {
    // Without this, enabling the object again would add a second subscription.
    if (_button) _button->OnClick.RemoveAll(this);
}

void OpenURLButton::Open() const {
    if (!GetURL().empty()) Device::OpenUrl(GetURL());
}

}  // namespace game
