/*
 * Turns speed into a position on a repeating height curve and moves the target by the change in
 * height. The position advances by time multiplied by speed and also by any shift of the root
 * along the movement direction. Nothing moves while no mode is current or its slots are in
 * transition.
 */
#include "game/world/scenery/fake_terrain_bumps_animator.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/definitions/referenced_float.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(FakeTerrainBumpsAnimator);

void FakeTerrainBumpsAnimator::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Root", _root).Required("TargetTransform", _targetTransform).Required("SpeedSource", _speedSource);
    f("TerrainBumpsCurve", _terrainBumpsCurve)("MovementDirection", _movementDirection);
    f("SpeedMultiplier", _speedMultiplier)("AmplitudeMultiplier", _amplitudeMultiplier);
}

void FakeTerrainBumpsAnimator::Check() const {
    Require(_terrainBumpsCurve.EndTime() > 0, "TerrainBumpsCurve must end at a time above 0");
    // Update normalizes this vector, which needs a length above zero.
    Require(_movementDirection != Vec3(), "MovementDirection must have a length");
}

void FakeTerrainBumpsAnimator::Update() {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode || !mode->SlotManager() || mode->SlotManager()->IsTransitionInProgress()) return;
    const float speed = _speedMultiplier * _speedSource->Value();
    // The offset below is divided by the speed. At a standstill the target keeps its last height.
    if (speed == 0) return;

    const float along = glm::dot(Vec3(_root->AnchoredPosition(), 0), glm::normalize(_movementDirection));
    const float timeOffset = std::abs(along) / speed;
    // At speed 2, a root going from 10 to 14 moves the offset from 5 to 7; a frame of 0.1 seconds
    // adds 0.2, so 2.2 in all.
    const float elapsed = timeOffset - std::exchange(_lastTimeOffset, timeOffset) + speed * Time::Delta();
    _time = Repeat(_time + elapsed, _terrainBumpsCurve.EndTime());

    // Only the last bump is taken back, so whatever else moves the target still does.
    const float height = _amplitudeMultiplier * _terrainBumpsCurve.Evaluate(_time);
    const float rise = height - std::exchange(_lastYPosOffset, height);
    _targetTransform->SetAnchoredPosition(_targetTransform->AnchoredPosition() + Vec2(0, rise));
}

}  // namespace game
