#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace game {

class AReferencedFloat;

// Shakes a vehicle up and down as if the ground that scrolls under it were uneven.
class FakeTerrainBumpsAnimator : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void Check() const override;

private:
    void Update() override;

    // Moving this along the ground runs through the bumps as well.
    Ref<Transform> _root;
    Ref<Transform> _targetTransform;
    // Height over time; it repeats from its last key.
    Curve _terrainBumpsCurve;
    Vec3 _movementDirection{1, 0, 0};
    std::shared_ptr<AReferencedFloat> _speedSource;
    float _speedMultiplier = 1;
    float _amplitudeMultiplier = 5;

    float _time = 0;
    float _lastTimeOffset = 0;
    float _lastYPosOffset = 0;
};

}  // namespace game
