#pragma once

#include "engine/core/described.h"
#include "engine/core/signal.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AUnitSkinDefinition;
class AUnitView;

// How a mode puts a newly discovered unit together; a BuildAnimController feeds it time and touches. One asset serves
// all of the mode's units, and holds the state of the one being built.
class AUnitBuildAnimation : public Described {
public:
    void Describe(Fields& f) override;

    // Seconds before the first part may come by itself.
    virtual float InitialDelay() const { return 0.3f; }
    virtual void InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView& view,
                                   const Ref<Animator>& buildAnimator) = 0;
    // The angle says where the swipe came from, in degrees clockwise from above. Both answer whether a part went on.
    virtual bool TryAttachComponentAtAngle(float angle) = 0;
    virtual bool AttachNextComponent() = 0;
    virtual void DoBeforeFirstAttach() {}
    virtual void DoAfterPaintDelay() {}
    virtual bool IsFinished() const = 0;
    virtual void ActivateSpeedup() {}

    float PaintDelay = 0.3f;
    // The unscaled time at which the next part comes by itself.
    double NextAutoAttach = 0;
    Signal<> SignalOnComplete;
};

}  // namespace game
