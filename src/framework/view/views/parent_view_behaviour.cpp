/*
 * Keeps an ordered list of linked views and brings them to a wanted show state. Pass does it in
 * one go when this view's own state changes; PassSliced spreads it over several calls, keeping its
 * place by token and index. Hooks may link or unlink views in the middle of either, so unlinking
 * only empties a slot, and the gaps are removed when no pass is under way.
 */
#include "framework/view/views/parent_view_behaviour.h"

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "framework/view/views/delay_token.h"

namespace framework {
namespace {

// One faulty view must not leave its siblings in the wrong state.
void Tell(ABaseViewBehaviour& view, ShowState state, BaseParentViewBehaviour* parent) {
    Guarded(view, [&] {
        if (state == ShowState::Shown) view.OnShowView(parent);
        if (state == ShowState::Hidden) view.OnHideView(parent);
    });
}

}  // namespace

REGISTER_TYPE(BaseParentViewBehaviour);
REGISTER_TYPE(ParentViewBehaviour);

void BaseParentViewBehaviour::Describe(Fields& f) {
    f("ManualChildViewBehaviours", ManualChildViewBehaviours);
}

void BaseParentViewBehaviour::LinkManualChildren() {
    // The flag is set and the list emptied before any linking, because LinkViewBehavior calls back
    // into this method.
    if (std::exchange(_initialized, true)) return;
    for (const Ref<ABaseViewBehaviour>& view : std::exchange(ManualChildViewBehaviours, {})) {
        if (view) LinkViewBehavior(*view);
    }
}

// Answers true if the view was linked already and false if it is new, the reverse of
// AddChildBehaviour. Manual children are linked first, so they lead the order.
bool BaseParentViewBehaviour::LinkViewBehavior(ABaseViewBehaviour& view) {
    LinkManualChildren();
    if (IsViewBehaviorLinked(view)) return true;

    // A pass under way, or a sliced one waiting to resume, gets to a link added at the end, so
    // telling it here too would tell it twice. Removing gaps now would shift the list: with slot 0
    // empty and the index at 2, the view in slot 2 would move to 1 and be skipped.
    const bool passWillReachIt = _runningPasses > 0 || _currentToken;
    if (!passWillReachIt) std::erase(_links, Ref<ABaseViewBehaviour>());
    AddChildBehaviour(view);
    _links.emplace_back(view);
    view.OnDestroyed.Add(this, &BaseParentViewBehaviour::OnLinkDestroyed);
    view.OnLinked(*this);
    if (!passWillReachIt) Tell(view, GetShowState(), this);
    return false;
}

bool BaseParentViewBehaviour::UnlinkViewBehavior(ABaseViewBehaviour& view) {
    const auto link = std::ranges::find(_links, &view, &Ref<ABaseViewBehaviour>::Get);
    if (link == _links.end()) return false;

    link->Reset();
    view.OnDestroyed.Remove(this, &BaseParentViewBehaviour::OnLinkDestroyed);
    RemoveChildBehaviour(view);
    view.OnUnlinked();
    return true;
}

bool BaseParentViewBehaviour::IsViewBehaviorLinked(const ABaseViewBehaviour& view) const {
    return std::ranges::find(_links, &view, &Ref<ABaseViewBehaviour>::Get) != _links.end();
}

void BaseParentViewBehaviour::OnLinkDestroyed(ABaseViewBehaviour& view) {
    // Hidden while still linked; the view's own OnDestroy then finds nothing left to hide.
    if (view.IsViewVisible()) Tell(view, ShowState::Hidden, this);
    UnlinkViewBehavior(view);
}

void BaseParentViewBehaviour::ReceiveGameEvent(std::string_view eventId, const Payload& param) {
    if (eventId == UnlinkViewRequestEvent) {
        UnlinkViewBehavior(*param.As<Ref<ABaseViewBehaviour>>());
    } else {
        ABaseViewBehaviour::ReceiveGameEvent(eventId, param);
    }
}

void BaseParentViewBehaviour::OnShowInternal() {
    Pass(ShowState::Shown);
    // A hook in the pass may have hidden this view again, in which case its own OnShow is left
    // out.
    if (IsVisible()) OnShow();
}

void BaseParentViewBehaviour::OnHideInternal() {
    Pass(ShowState::Hidden);
    if (!IsVisible()) OnHide();
}

void BaseParentViewBehaviour::Pass(ShowState state) {
    // Drops an interrupted sliced pass, so its token starts from the first link if it is used
    // again.
    _currentToken.Reset();
    // A count and not a flag, since a hook can start another pass inside this one.
    ++_runningPasses;
    // A hook may add links, or turn this view's state round, in which case a newer pass has served them all.
    for (std::size_t i = 0; i < _links.size() && GetShowState() == state; ++i) {
        if (_links[i]) Tell(*_links[i], state, this);
    }
    --_runningPasses;
}

bool BaseParentViewBehaviour::ShowViewSliced(BaseParentViewBehaviour* parent, DelayToken& token) {
    return PassSliced(ShowState::Shown, parent, token);
}

bool BaseParentViewBehaviour::HideViewSliced(BaseParentViewBehaviour* parent, DelayToken& token) {
    return PassSliced(ShowState::Hidden, parent, token);
}

// True once all links are served, false if the budget ran out. With two forced executions, five
// plain views and the frame time used up, the first call serves slots 0 and 1 and stops at index
// 2, where the next call with the same token goes on.
bool BaseParentViewBehaviour::PassSliced(ShowState state, BaseParentViewBehaviour* parent, DelayToken& token) {
    if (_currentToken != &token) {
        _currentToken = token;
        _currentIndex = 0;
    }
    for (; _currentIndex < _links.size(); ++_currentIndex) {
        // A copy, because a hook that links a view may reallocate the list.
        const Ref<ABaseViewBehaviour> link = _links[_currentIndex];
        if (!link) continue;
        if (!token.ShouldExecute()) return false;

        if (link->IsExecutionDelayed()) {
            const bool shows = state == ShowState::Shown;
            // The index stays on an unfinished child, so the next call enters it again and it
            // resumes by the same token. A nested parent counts its own views against the token,
            // so nothing is deducted for it here.
            if (!(shows ? link->ShowViewSliced(parent, token) : link->HideViewSliced(parent, token))) return false;
        } else {
            Tell(*link, state, parent);
            token.DecrementForcedExecutions();
        }
    }
    // Lets the same token start a fresh pass later.
    _currentToken.Reset();
    return true;
}

void BaseParentViewBehaviour::OnDestroy() {
    ABaseViewBehaviour::OnDestroy();
    // Walks a copy, as the hooks and the unlinking change the list.
    for (const Ref<ABaseViewBehaviour>& link : std::vector(_links)) {
        if (!link) continue;
        Tell(*link, ShowState::Hidden, this);
        // Tested again, since the hide hook may have destroyed the view.
        if (link) UnlinkViewBehavior(*link);
    }
}

void ParentViewBehaviour::Describe(Fields& f) {
    BaseParentViewBehaviour::Describe(f);
    DescribeLink(f);
}

void ParentViewBehaviour::Awake() {
    BaseParentViewBehaviour::Awake();
    // The search starts at the object above, or this view would find itself as its parent.
    if (LinksItself()) FindAndLinkToParentBehaviourExclusive(ParentType);
}

void ParentViewBehaviour::OnParentChanged() {
    if (FollowsItsObject()) Relink(*this, GetParentViewBehaviourExclusive(ParentType));
}

}  // namespace framework
