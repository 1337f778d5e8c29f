#pragma once

#include <string>

#include "engine/scene/routine_runner.h"
#include "game/world/views/build/unit_build_animation.h"

namespace game {

// For units without parts: the view's own animation plays, and the unit is complete after a fixed time.
class BasicBuildAnimation : public AUnitBuildAnimation {
public:
    void Describe(Fields& f) override;

    void InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView& view,
                           const Ref<Animator>& buildAnimator) override;
    bool TryAttachComponentAtAngle(float) override { return false; }
    bool AttachNextComponent() override { return false; }
    bool IsFinished() const override { return true; }

private:
    float _waitDuration = 1.5f;
    float _animatorTriggerDelay = 1.2f;
    std::string _animatorTrigger;

    RoutineHandle _pendingTrigger;
    RoutineHandle _pendingCompletion;
};

}  // namespace game
