#pragma once

#include "framework/view/views/event_behaviour.h"

namespace framework {

class ABaseViewBehaviour;
class BaseParentViewBehaviour;
class DelayToken;

enum class ShowState { Undefined, Hidden, Showing, Shown, Hiding };
// Whether a view finds its parent view by itself, or waits to be linked.
BOOST_DEFINE_ENUM_CLASS(ViewBehaviourLinkType, Dynamic, Manual)
// The nearest parent view of any kind, or the nearest window or screen.
BOOST_DEFINE_ENUM_CLASS(ViewBehaviourParentType, Immediate, Root)

// What a view links itself to.
class IParentViewBehaviour {
public:
    virtual ~IParentViewBehaviour() = default;

    // The view takes on this one's state at once. Answers true if it was linked already.
    virtual bool LinkViewBehavior(ABaseViewBehaviour& view) = 0;
    // The view keeps its state. Answers false if it was not linked.
    virtual bool UnlinkViewBehavior(ABaseViewBehaviour& view) = 0;
    virtual bool IsViewBehaviorLinked(const ABaseViewBehaviour& view) const = 0;

    // Linked, and then forgotten, on waking or ahead of the first other link.
    std::vector<Ref<ABaseViewBehaviour>> ManualChildViewBehaviours;
};

// Marks the parent views at the top of a window or screen.
class IRootParentBehaviour {
public:
    virtual ~IRootParentBehaviour() = default;
};

// Something on screen. It is shown while its parent view has made it visible, its object is active and it is not
// force-hidden. Overrides of the engine's hooks, OnShowView and OnHideView must call their base.
class ABaseViewBehaviour : public EventBehaviour {
public:
    // Asks the parent views to unlink the view, which is the parameter as a Ref<ABaseViewBehaviour>.
    static constexpr std::string_view UnlinkViewRequestEvent = "__VIEW_UNLINK__";

    ShowState GetShowState() const { return _showState; }
    bool IsVisible() const { return _showState == ShowState::Shown; }
    // What the parent view last asked for.
    bool IsViewVisible() const { return _isViewVisible; }
    bool IsForceHidden() const { return _isForceHidden; }
    void SetForceHidden(bool hidden);
    bool IsLinked() const { return _isLinked; }

    // Every call of the parent comes here, whether or not it changes the state. The parent may be null.
    virtual void OnShowView(BaseParentViewBehaviour* parent);
    virtual void OnHideView(BaseParentViewBehaviour* parent);
    // The same within a time budget; these answer whether they got to the end.
    virtual bool ShowViewSliced(BaseParentViewBehaviour* parent, DelayToken& token);
    virtual bool HideViewSliced(BaseParentViewBehaviour* parent, DelayToken& token);
    virtual bool IsExecutionDelayed() const { return false; }

    virtual void OnLinked(BaseParentViewBehaviour& /*parent*/) { _isLinked = true; }
    virtual void OnUnlinked() { _isLinked = false; }
    // The view keeps its state.
    void UnlinkFromParentBehaviour();

    // The search begins on the view's own object; the exclusive one begins above it.
    Ref<IParentViewBehaviour> GetParentViewBehaviour(ViewBehaviourParentType type) const;
    Ref<IParentViewBehaviour> GetParentViewBehaviourExclusive(ViewBehaviourParentType type) const;
    bool FindAndLinkToParentBehaviour(ViewBehaviourParentType type);
    bool FindAndLinkToParentBehaviourExclusive(ViewBehaviourParentType type);
    // Throws if the window or screen is of another class.
    template <class T>
    Ref<T> GetRootParentViewBehaviour() const {
        IRootParentBehaviour* root = GetComponentInParent<IRootParentBehaviour>().Get();
        return root ? &dynamic_cast<T&>(*root) : nullptr;
    }

    Signal<ABaseViewBehaviour&> OnDestroyed;

protected:
    // Real changes of state come here.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnShowInternal() { OnShow(); }
    virtual void OnHideInternal() { OnHide(); }

    void OnEnable() override { UpdateVisibility(ShowState::Shown); }
    void OnDisable() override { UpdateVisibility(ShowState::Hidden); }
    void OnDestroy() override;

private:
    void UpdateVisibility(ShowState desired);

    ShowState _showState = ShowState::Undefined;
    bool _isViewVisible = false;
    bool _isForceHidden = false;
    bool _isLinked = false;
};

// The settings of a view that can find its own parent.
class IViewBehaviour {
public:
    virtual ~IViewBehaviour() = default;

    ViewBehaviourLinkType LinkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType ParentType = ViewBehaviourParentType::Immediate;
    bool RelinkOnParentChange = false;

protected:
    void DescribeLink(Fields& f);
    bool LinksItself() const { return LinkType == ViewBehaviourLinkType::Dynamic; }
    bool FollowsItsObject() const { return LinksItself() && RelinkOnParentChange; }
    // With no parent, the view is only unlinked.
    static void Relink(ABaseViewBehaviour& view, const Ref<IParentViewBehaviour>& parent);
};

// The usual base of a view: it links itself to the nearest parent view when it wakes.
class AViewBehaviour : public ABaseViewBehaviour, public IViewBehaviour {
public:
    void Describe(Fields& f) override { DescribeLink(f); }

protected:
    void Awake() override;
    void OnParentChanged() override;
};

}  // namespace framework
