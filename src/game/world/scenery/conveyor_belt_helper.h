#pragma once

#include <vector>

#include "engine/anim/spline.h"
#include "game/prelude.h"

namespace game {

// Keeps arrows evenly spaced along the track, and moves them on at the pace of the dishes that are sent onto it.
class ConveyorBeltHelper : public Component {
public:
    void Describe(Fields& f) override;

protected:
    virtual void SetPositionBySample(Transform& arrow, const Spline& spline, const SplineSample& sample);

private:
    void Update() override;

    std::vector<Ref<Transform>> _arrows;
    // How far each arrow has come towards the place of the next.
    float _timeParam = 0;
};

}  // namespace game
