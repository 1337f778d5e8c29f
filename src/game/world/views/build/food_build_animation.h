#pragma once

#include <deque>

#include "game/world/views/build/unit_build_animation.h"
#include "game/world/views/food_view.h"

namespace game {

// Stacks a dish's layers from alternating sides; a swipe brings the next one from the side it comes from.
class FoodBuildAnimation : public AUnitBuildAnimation {
public:
    void Describe(Fields& f) override;

    float InitialDelay() const override { return 0.21f; }
    // Throws unless the view is a food view.
    void InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView& view,
                           const Ref<Animator>& buildAnimator) override;
    void DoBeforeFirstAttach() override;
    bool TryAttachComponentAtAngle(float angle) override { return Attach(angle >= 0 && angle <= 180); }
    bool AttachNextComponent() override { return Attach(_nextFromRight); }
    bool IsFinished() const override { return _finished; }

private:
    bool Attach(bool fromRight);
    void BeginFinishing();
    Routine Finish();

    SoundClipPtr _finalSound;

    std::deque<Ref<FoodLayer>> _remaining;
    Ref<Animator> _buildAnimator;
    RoutineHandle _finishing;
    bool _nextFromRight = false;
    bool _finished = false;
};

}  // namespace game
