#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"

// Views that let components work only while their window or screen is shown. They follow the parent's calls alone:
// force-hiding or deactivating one leaves its components as they are.
namespace framework {

void SetEnabledIfPresent(const Ref<Component>& component, bool enabled);

// Switches the T on its object. Content knows it as ViewAnimatorBehaviour, ViewTextBehaviour and so on.
template <class T>
class ViewEnabler : public AViewBehaviour {
public:
    void OnShowView(BaseParentViewBehaviour* parent) override {
        SetEnabledIfPresent(GetComponent<T>(), true);
        AViewBehaviour::OnShowView(parent);
    }
    void OnHideView(BaseParentViewBehaviour* parent) override {
        SetEnabledIfPresent(GetComponent<T>(), false);
        AViewBehaviour::OnHideView(parent);
    }
};

// Switches the listed components.
class ViewUniversalBehaviour : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    std::vector<Ref<Component>> ComponentsToDisable;
};

// Makes the canvas group on its object transparent and lets touches through it.
class ViewCanvasGroupBehaviour : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

private:
    void SetShown(bool shown);

    // What the group is like while it is shown.
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace framework
