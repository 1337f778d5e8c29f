/*
 * Works out whether a view is visible and runs its show or hide hooks only when that changes.
 * Three things must agree: the parent shows it, its object is active, and it is not forced hidden.
 * Linking looks up the hierarchy for a parent view and hands this one to it, while unlinking is
 * asked for by a game event that the parent answers.
 */
#include "framework/view/views/view_behaviour.h"

#include "engine/core/fields.h"
#include "framework/view/views/parent_view_behaviour.h"

namespace framework {
namespace {

// Immediate takes the nearest parent view. Otherwise the nearest root is taken, which gives null
// if it is not a parent view as well.
Ref<IParentViewBehaviour> FindParentView(const Ref<SceneObject>& start, ViewBehaviourParentType type) {
    if (!start) return nullptr;
    if (type == ViewBehaviourParentType::Immediate) return start->GetComponentInParent<IParentViewBehaviour>();
    return start->GetComponentInParent<IRootParentBehaviour>().As<IParentViewBehaviour>();
}

// Tells whether there was a parent to link to, not what LinkViewBehavior answered, which is false
// for a new link.
bool Link(ABaseViewBehaviour& view, const Ref<IParentViewBehaviour>& parent) {
    if (!parent) return false;
    parent->LinkViewBehavior(view);
    return true;
}

}  // namespace

void ABaseViewBehaviour::SetForceHidden(bool hidden) {
    _isForceHidden = hidden;
    UpdateVisibility(hidden ? ShowState::Hidden : ShowState::Shown);
}

void ABaseViewBehaviour::OnShowView(BaseParentViewBehaviour*) {
    _isViewVisible = true;
    UpdateVisibility(ShowState::Shown);
}

void ABaseViewBehaviour::OnHideView(BaseParentViewBehaviour*) {
    _isViewVisible = false;
    UpdateVisibility(ShowState::Hidden);
}

// A plain view is done in one step, so it reports completion and leaves the token alone.
bool ABaseViewBehaviour::ShowViewSliced(BaseParentViewBehaviour* parent, DelayToken&) {
    OnShowView(parent);
    return true;
}

bool ABaseViewBehaviour::HideViewSliced(BaseParentViewBehaviour* parent, DelayToken&) {
    OnHideView(parent);
    return true;
}

void ABaseViewBehaviour::UpdateVisibility(ShowState desired) {
    const bool shows = _isViewVisible && Object().IsActiveInHierarchy() && !_isForceHidden;
    const ShowState due = shows ? ShowState::Shown : ShowState::Hidden;
    // The wish counts only if the conditions bear it out. If the parent shows a view that is
    // forced hidden, Shown is wished but Hidden is due, so nothing happens; lifting the force
    // later makes both Shown, and the hooks run.
    if (desired != due || desired == _showState) return;

    // Set before the hooks, because a parent view's pass goes on only while this state equals the
    // one it is spreading.
    _showState = desired;
    if (shows) {
        OnShowInternal();
    } else {
        OnHideInternal();
    }
}

void ABaseViewBehaviour::UnlinkFromParentBehaviour() {
    OnGameEvent.Dispatch(UnlinkViewRequestEvent, Ref<ABaseViewBehaviour>(this));
}

Ref<IParentViewBehaviour> ABaseViewBehaviour::GetParentViewBehaviour(ViewBehaviourParentType type) const {
    return FindParentView(Object(), type);
}

Ref<IParentViewBehaviour> ABaseViewBehaviour::GetParentViewBehaviourExclusive(ViewBehaviourParentType type) const {
    return FindParentView(Object().Parent(), type);
}

bool ABaseViewBehaviour::FindAndLinkToParentBehaviour(ViewBehaviourParentType type) {
    return Link(*this, GetParentViewBehaviour(type));
}

bool ABaseViewBehaviour::FindAndLinkToParentBehaviourExclusive(ViewBehaviourParentType type) {
    return Link(*this, GetParentViewBehaviourExclusive(type));
}

void ABaseViewBehaviour::OnDestroy() {
    // Comes first, so that a linked parent can hide and unlink the view while it is still whole.
    OnDestroyed.Dispatch(*this);
    // Reached only by a view that no parent has just hidden. Overrides of OnHideView must
    // therefore accept a null parent.
    if (_isViewVisible) OnHideView(nullptr);
    EventBehaviour::OnDestroy();
}

void IViewBehaviour::DescribeLink(Fields& f) {
    f("LinkType", LinkType)("ParentType", ParentType)("RelinkOnParentChange", RelinkOnParentChange);
}

void IViewBehaviour::Relink(ABaseViewBehaviour& view, const Ref<IParentViewBehaviour>& parent) {
    // Linking again to the same parent would move the view to the end of the link order.
    if (parent && parent->IsViewBehaviorLinked(view)) return;
    // Done even without a new parent, which leaves the view unlinked.
    view.UnlinkFromParentBehaviour();
    Link(view, parent);
}

void AViewBehaviour::Awake() {
    if (LinksItself()) FindAndLinkToParentBehaviour(ParentType);
}

void AViewBehaviour::OnParentChanged() {
    if (FollowsItsObject()) Relink(*this, GetParentViewBehaviour(ParentType));
}

}  // namespace framework
