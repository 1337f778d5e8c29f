#pragma once

#include "framework/view/views/view_behaviour.h"

namespace framework {

// A view inside a window, which can close that window.
class ABaseWindowBehaviour : public ABaseViewBehaviour {
public:
    void CloseWindow(bool immediately = false, const Payload& result = {});
};

// The same, linking itself to the nearest parent view when it wakes.
class AWindowBehaviour : public ABaseWindowBehaviour, public IViewBehaviour {
public:
    void Describe(Fields& f) override { DescribeLink(f); }

protected:
    void Awake() override;
    void OnParentChanged() override;
};

}  // namespace framework
