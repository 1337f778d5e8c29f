#pragma once

#include <memory>

#include "engine/ui/events/pointer_events.h"
#include "game/world/views/build/unit_build_animation.h"

namespace game {

// Feeds the mode's build animation with time, swipes and taps. It switches its own object off, and runs from the
// moment that the layout around it switches it on again.
class BuildAnimController : public Component, public IDragHandler, public IPointerClickHandler {
public:
    void InitializeForUnit(std::shared_ptr<AUnitBuildAnimation> animation, const AUnitSkinDefinition& skin,
                           AUnitView& view, const Ref<Animator>& buildAnimator);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    Signal<> SignalOnComplete;

private:
    // One swipe attaches one part at most.
    enum class Swipe { None, Moving, Spent };

    void OnCreated() override { Object().SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

    Routine AutoAttach();
    bool AttachNextComponent();
    void RelayCompletion() { SignalOnComplete.Dispatch(); }

    std::shared_ptr<AUnitBuildAnimation> _animation;
    Swipe _swipe = Swipe::None;
};

}  // namespace game
