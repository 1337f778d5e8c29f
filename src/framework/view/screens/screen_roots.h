#pragma once

#include <vector>

#include "framework/view/views/parent_view_behaviour.h"

// Views for the root objects of a screen's scene. Having no parent object, they link to the scene's screen controller.
namespace framework {

class ScreenRootBehaviour : public ABaseViewBehaviour, public IViewBehaviour {
public:
    void Describe(Fields& f) override { DescribeLink(f); }
    bool FindAndLinkToScreenController();

protected:
    void Awake() override;
};

// One that the views below it link to.
class ScreenRootParentBehaviour : public BaseParentViewBehaviour, public IViewBehaviour, public IRootParentBehaviour {
public:
    void Describe(Fields& f) override;
    bool FindAndLinkToScreenController();

protected:
    void Awake() override;
};

// Makes its canvas invisible and untouchable while the screen is hidden.
class ScreenRootCanvasBehaviour : public ScreenRootParentBehaviour {
public:
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
};

// Deactivates its object while the screen is hidden.
class ScreenRootDeactivateBehaviour : public ScreenRootParentBehaviour {
public:
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;
};

// Disables the listed components while the screen is hidden.
class ScreenRootDisableBehaviour : public ScreenRootBehaviour {
public:
    void Describe(Fields& f) override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    std::vector<Ref<Component>> ComponentsToDisable;
};

// Disables the camera on its object while the screen is hidden.
class ViewCameraBehaviour : public ScreenRootBehaviour {
public:
    void Check() const override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;
};

}  // namespace framework
