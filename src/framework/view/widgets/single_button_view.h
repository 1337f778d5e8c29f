#pragma once

#include "framework/view/views/view_behaviour.h"

namespace engine {
class Button;
}

namespace framework {

// A view that passes on the clicks of one button, but only while it is shown.
class SingleButtonViewBehaviour : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void DispatchClickEvent();

    // Left out, it is the button on the view's own object.
    Ref<engine::Button> Button;
    Signal<> ClickEvent;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    // Runs before the listeners.
    virtual void OnButtonClicked() {}
};

}  // namespace framework
