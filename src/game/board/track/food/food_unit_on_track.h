#pragma once

#include "game/board/track/unit_on_track.h"

namespace engine {
class Animator;
}

namespace game {

// A dish on the conveyor. It rides the belt once, as fast as any other, and is grabbed at the end.
class FoodUnitOnTrack : public UnitOnTrack {
public:
    static constexpr float BeltSeconds = 8;

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Initialize(GameMode& gameMode, const LapStart& start) override;
    void Simulate(float timeDelta) override;

    // For the clips' events.
    void PlayFoodLandingImpactSound();
    void PlayGrabFoodSound();

private:
    float GetUnitSpeed(GameMode&, int) const override { return BeltSeconds; }

    Ref<Animator> _grabAnimator;
    float _grabAnimLength = 0.5f;
};

}  // namespace game
