/*
 * Listens to the button from OnShow to OnHide. These hooks run on real changes of state only, so a
 * repeated show call from the parent adds no second subscription.
 */
#include "framework/view/widgets/single_button_view.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"

namespace framework {

REGISTER_TYPE(SingleButtonViewBehaviour);

void SingleButtonViewBehaviour::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Button", Button);
}

void SingleButtonViewBehaviour::DispatchClickEvent() {
    OnButtonClicked();
    ClickEvent.Dispatch();
}

void SingleButtonViewBehaviour::OnCreated() {
    // A button set by content wins over the one on the object.
    if (!Button) Button = GetComponent<engine::Button>();
}

void SingleButtonViewBehaviour::OnShow() {
    if (Button) Button->OnClick.Add(this, &SingleButtonViewBehaviour::DispatchClickEvent);
}

void SingleButtonViewBehaviour::OnHide() {
    if (Button) Button->OnClick.Remove(this, &SingleButtonViewBehaviour::DispatchClickEvent);
}

}  // namespace framework
