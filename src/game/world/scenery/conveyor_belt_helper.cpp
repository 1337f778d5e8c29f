/*
 * Spreads the arrows over the current area's track and moves them on with each update. One phase
 * between 0 and 1 is shared by all arrows, and an arrow's index turns it into a share of the
 * track's length.
 */
#include "game/world/scenery/conveyor_belt_helper.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/board/track/food/earning_area_food.h"
#include "game/board/track/unit_on_track.h"

namespace game {

REGISTER_TYPE(ConveyorBeltHelper);

void ConveyorBeltHelper::Describe(Fields& f) {
    f("Arrows", _arrows)("TimeParam", _timeParam);
}

void ConveyorBeltHelper::Update() {
    const auto area = ABaseEarningArea::Current().As<AEarningArea>();
    if (!area) return;

    const float step = Time::Delta() * area->GetCurrentSpeedFactor();
    // At speed factor 1 the phase wraps after one spawn interval, when each arrow has reached the
    // next one's place.
    _timeParam = Repeat(_timeParam + step / EarningAreaFood::SpawnInterval, 1);

    const Spline& spline = *area->TrackSpline;
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        // With 4 arrows and a phase of 0.5, the first is at 0.125 of the length and the last at
        // 0.875.
        const float share = (_timeParam + static_cast<float>(i)) / static_cast<float>(_arrows.size());
        SetPositionBySample(*_arrows[i], spline, spline.SampleAtDistance(spline.Length() * share));
    }
}

void ConveyorBeltHelper::SetPositionBySample(Transform& arrow, const Spline& spline, const SplineSample& sample) {
    arrow.SetPosition(spline.GetTransform().TransformPoint(sample.Location));
    arrow.SetLocalRotation(sample.Rotation * FromEuler(FaceAlongTrack));
}

}  // namespace game
