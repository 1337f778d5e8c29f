/*
 * Turns the active, occluded and focus states of a screen into showing, hiding and hook calls.
 * Each setter ignores a value that it already has. Activity and occlusion together decide whether
 * the views are visible, while focus only runs hooks.
 */
#include "framework/view/screens/screen_controller.h"

#include "engine/core/fields.h"
#include "engine/scene/scene.h"

namespace framework {

REGISTER_TYPE(BaseScreenController);

Ref<BaseScreenController> BaseScreenController::Of(const Scene& scene) {
    // Only root objects are looked at, not their children.
    for (const auto& root : scene.RootList()) {
        if (const auto controller = root->GetComponent<BaseScreenController>()) return controller;
    }
    return nullptr;
}

void BaseScreenController::Describe(Fields& f) {
    BaseParentViewBehaviour::Describe(f);
    f("HideScreenOnLoad", HideScreenOnLoad)("OcclusionMode", OcclusionMode);
}

void BaseScreenController::HideScreenAfterLoad() {
    // Done directly, because a fresh screen is already inactive and SetActive(false) would return
    // without hiding it.
    HideScreenInternal();
    _isActive = false;
    OnScreenActiveChange(false);
}

void BaseScreenController::SetActive(bool active) {
    if (_isActive == active) return;
    if (active && !_isOccluded) ShowScreenInternal();
    // A screen that occlusion has already hidden is not hidden twice.
    if (!active && IsViewVisible()) HideScreenInternal();
    // Written after showing or hiding, so those hooks still see the former state in IsActive.
    _isActive = active;
    OnScreenActiveChange(active);
}

void BaseScreenController::SetOccluded(bool occluded) {
    if (_isOccluded == occluded) return;
    if (_isActive && occluded && OcclusionMode == ScreenOcclusionMode::Hide) HideScreenInternal();
    // In either mode, a screen that became active while it was covered has not been shown yet.
    if (_isActive && !occluded && !IsViewVisible()) ShowScreenInternal();
    _isOccluded = occluded;
    OnScreenOccludedChange(occluded);
}

void BaseScreenController::SetFocus(bool focus) {
    if (std::exchange(_hasFocus, focus) == focus) return;
    OnScreenFocusChange(focus);
    // _hadFocus stays set until OnScreenClosing, so regaining focus in between does not run
    // OnScreenReady again.
    if (_hasFocus && !std::exchange(_hadFocus, true)) OnScreenReady();
}

void BaseScreenController::ShowScreenInternal() {
    ShowScreen();
    OnShowView(this);
}

void BaseScreenController::HideScreenInternal() {
    HideScreen();
    OnHideView(this);
}

}  // namespace framework
