#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"

namespace framework {

// A view that passes its visibility on to the views linked to it, in link order and ahead of its own hooks.
class BaseParentViewBehaviour : public ABaseViewBehaviour, public IParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    bool LinkViewBehavior(ABaseViewBehaviour& view) override;
    bool UnlinkViewBehavior(ABaseViewBehaviour& view) override;
    bool IsViewBehaviorLinked(const ABaseViewBehaviour& view) const override;

    // A sliced pass reaches only the links: this view's own state stays as it is.
    bool ShowViewSliced(BaseParentViewBehaviour* parent, DelayToken& token) override;
    bool HideViewSliced(BaseParentViewBehaviour* parent, DelayToken& token) override;
    bool IsExecutionDelayed() const override { return true; }

protected:
    void ReceiveGameEvent(std::string_view eventId, const Payload& param) override;
    void OnShowInternal() override;
    void OnHideInternal() override;

    void Awake() override { LinkManualChildren(); }
    void OnDestroy() override;

private:
    void LinkManualChildren();
    void OnLinkDestroyed(ABaseViewBehaviour& view);
    void Pass(ShowState state);
    bool PassSliced(ShowState state, BaseParentViewBehaviour* parent, DelayToken& token);

    // While a pass runs, an unlinked view leaves a gap, so that the pass keeps its place.
    std::vector<Ref<ABaseViewBehaviour>> _links;
    int _runningPasses = 0;
    Ref<DelayToken> _currentToken;
    std::size_t _currentIndex = 0;
    bool _initialized = false;
};

// A parent view that links itself to the one above it, so that they nest.
class ParentViewBehaviour : public BaseParentViewBehaviour, public IViewBehaviour {
public:
    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnParentChanged() override;
};

}  // namespace framework
