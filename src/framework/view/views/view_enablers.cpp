/*
 * Turns the parent's show and hide calls into enabled flags on components, or into the look and
 * input of a canvas group. The overrides sit on OnShowView and OnHideView rather than OnShow and
 * OnHide, so they run at every call of the parent, even one that changes no state, and must bear
 * being repeated.
 */
#include "framework/view/views/view_enablers.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text/text.h"

namespace framework {

using ViewAnimationBehaviour = ViewEnabler<ClipAnimation>;
using ViewAnimatorBehaviour = ViewEnabler<Animator>;
using ViewGraphicRaycasterBehaviour = ViewEnabler<GraphicRaycaster>;
using ViewParticlesBehaviour = ViewEnabler<ParticleSystem>;
using ViewRectMask2DBehaviour = ViewEnabler<RectMask>;
using ViewTextBehaviour = ViewEnabler<Text>;
using ViewTrailRendererBehaviour = ViewEnabler<TrailRenderer>;

REGISTER_TYPE(ViewAnimationBehaviour);
REGISTER_TYPE(ViewAnimatorBehaviour);
REGISTER_TYPE(ViewGraphicRaycasterBehaviour);
REGISTER_TYPE(ViewParticlesBehaviour);
REGISTER_TYPE(ViewRectMask2DBehaviour);
REGISTER_TYPE(ViewTextBehaviour);
REGISTER_TYPE(ViewTrailRendererBehaviour);
REGISTER_TYPE(ViewUniversalBehaviour);
REGISTER_TYPE(ViewCanvasGroupBehaviour);

void SetEnabledIfPresent(const Ref<Component>& component, bool enabled) {
    // An empty entry in a list, or an object that lacks the component, is passed over.
    if (component) component->SetEnabled(enabled);
}

void ViewUniversalBehaviour::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ComponentsToDisable", ComponentsToDisable);
}

void ViewUniversalBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    // The base goes first here, so a hook that it sets off still finds the listed components as
    // they were. ViewEnabler and the canvas group switch first.
    AViewBehaviour::OnShowView(parent);
    for (const Ref<Component>& component : ComponentsToDisable) SetEnabledIfPresent(component, true);
}

void ViewUniversalBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    AViewBehaviour::OnHideView(parent);
    for (const Ref<Component>& component : ComponentsToDisable) SetEnabledIfPresent(component, false);
}

void ViewCanvasGroupBehaviour::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("Interactable", _interactable)("BlocksRaycasts", _blocksRaycasts);
}

void ViewCanvasGroupBehaviour::OnShowView(BaseParentViewBehaviour* parent) {
    SetShown(true);
    AViewBehaviour::OnShowView(parent);
}

void ViewCanvasGroupBehaviour::OnHideView(BaseParentViewBehaviour* parent) {
    SetShown(false);
    AViewBehaviour::OnHideView(parent);
}

void ViewCanvasGroupBehaviour::SetShown(bool shown) {
    // The group is added on first use, so content need not supply one.
    CanvasGroup& group = *Object().GetOrAddComponent<CanvasGroup>();
    group.Alpha = shown ? 1 : 0;
    // The stored settings count only while shown. With _interactable false the group shows at
    // alpha 1 but takes no input; hidden, both flags are off whatever the settings say.
    group.Interactable = shown && _interactable;
    group.BlocksRaycasts = shown && _blocksRaycasts;
}

}  // namespace framework
