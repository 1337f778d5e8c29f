/*
 * Ties the root objects of a scene to its screen controller and shows or hides them with the
 * screen. On Awake a view looks up the controller of its own scene and links to it, unless it is
 * set not to link itself. Showing and hiding then arrive through OnShowView and OnHideView, where
 * each kind first runs its base class and then switches its own part: a canvas group, the whole
 * object, a list of components or a camera.
 */
#include "framework/view/screens/screen_roots.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycast.h"
#include "framework/view/screens/screen_controller.h"
#include "framework/view/views/view_enablers.h"

namespace framework {
namespace {

bool LinkToScreen(ABaseViewBehaviour& view) {
    const Ref<BaseScreenController> controller = BaseScreenController::Of(view.Object().GetScene());
    // A scene without a controller is no error here; the view stays unlinked and the caller gets
    // false.
    if (!controller) return false;
    controller->LinkViewBehavior(view);
    return true;
}

}  // namespace

REGISTER_TYPE(ScreenRootBehaviour);
REGISTER_TYPE(ScreenRootParentBehaviour);
REGISTER_TYPE(ScreenRootCanvasBehaviour);
REGISTER_TYPE(ScreenRootDeactivateBehaviour);
REGISTER_TYPE(ScreenRootDisableBehaviour);
REGISTER_TYPE(ViewCameraBehaviour);

bool ScreenRootBehaviour::FindAndLinkToScreenController() {
    return LinkToScreen(*this);
}

void ScreenRootBehaviour::Awake() {
    if (LinksItself()) FindAndLinkToScreenController();
}

void ScreenRootParentBehaviour::Describe(Fields& f) {
    BaseParentViewBehaviour::Describe(f);
    DescribeLink(f);
}

bool ScreenRootParentBehaviour::FindAndLinkToScreenController() {
    return LinkToScreen(*this);
}

void ScreenRootParentBehaviour::Awake() {
    BaseParentViewBehaviour::Awake();
    if (LinksItself()) FindAndLinkToScreenController();
}

void ScreenRootCanvasBehaviour::Awake() {
    // Both components are added if absent, before the parent's Awake links the view, so that
    // nothing done to the alpha in answer to the link is overwritten here.
    Object().GetOrAddComponent<CanvasGroup>()->Alpha = 1;
    Object().GetOrAddComponent<GraphicRaycaster>();
    ScreenRootParentBehaviour::Awake();
}

void ScreenRootCanvasBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    ScreenRootParentBehaviour::OnShowView(parent);
    SetShown(true);
}

void ScreenRootCanvasBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    ScreenRootParentBehaviour::OnHideView(parent);
    SetShown(false);
}

// The object itself stays active, unlike with ScreenRootDeactivateBehaviour; only drawing and
// input are switched.
void ScreenRootCanvasBehaviour::SetShown(bool shown) {
    CanvasGroup& group = *Object().GetOrAddComponent<CanvasGroup>();
    group.Alpha = shown ? 1 : 0;
    group.Interactable = shown;
    group.BlocksRaycasts = shown;
    SetEnabledIfPresent(GetComponent<GraphicRaycaster>(), shown);
}

void ScreenRootDeactivateBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    ScreenRootParentBehaviour::OnShowView(parent);
    Object().SetActive(true);
}

void ScreenRootDeactivateBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    ScreenRootParentBehaviour::OnHideView(parent);
    // Comes last, so that the base class handles the hiding while the object is still active.
    Object().SetActive(false);
}

void ScreenRootDisableBehaviour::Describe(Fields& f) {
    ScreenRootBehaviour::Describe(f);
    f("ComponentsToDisable", ComponentsToDisable);
}

void ScreenRootDisableBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    ScreenRootBehaviour::OnShowView(parent);
    // Earlier states are not remembered: a listed component that was disabled before the screen
    // was hidden is enabled when it is shown again.
    for (const Ref<Component>& component : ComponentsToDisable) SetEnabledIfPresent(component, true);
}

void ScreenRootDisableBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    ScreenRootBehaviour::OnHideView(parent);
    for (const Ref<Component>& component : ComponentsToDisable) SetEnabledIfPresent(component, false);
}

void ViewCameraBehaviour::Check() const {
    // Showing and hiding pass over a missing camera in silence, so its absence is reported here.
    Require(static_cast<bool>(GetComponent<Camera>()), "ViewCameraBehaviour needs a Camera on its object");
}

void ViewCameraBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    ScreenRootBehaviour::OnShowView(parent);
    SetEnabledIfPresent(GetComponent<Camera>(), true);
}

void ViewCameraBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    ScreenRootBehaviour::OnHideView(parent);
    SetEnabledIfPresent(GetComponent<Camera>(), false);
}

}  // namespace framework
