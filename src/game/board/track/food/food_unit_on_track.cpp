#include "game/board/track/food/food_unit_on_track.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/methods.h"
#include "game/board/track/earning_area.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(FoodUnitOnTrack);

void FoodUnitOnTrack::Describe(Fields& f) {
    UnitOnTrack::Describe(f);
    f("GrabAnimator", _grabAnimator)("GrabAnimLength", _grabAnimLength);
}

void FoodUnitOnTrack::DescribeMethods(Methods& m) {
    m("PlayFoodLandingImpactSound", this, &FoodUnitOnTrack::PlayFoodLandingImpactSound);
    m("PlayGrabFoodSound", this, &FoodUnitOnTrack::PlayGrabFoodSound);
}

void FoodUnitOnTrack::Initialize(GameMode& gameMode, const LapStart& start) {
    UnitOnTrack::Initialize(gameMode, start);
    if (_grabAnimator) _grabAnimator->SetBool("Grab", false);
    SetStartBoostActive(false);
}

void FoodUnitOnTrack::Simulate(float timeDelta) {
    UnitOnTrack::Simulate(timeDelta);
    // A dish that has just arrived is back in its pool.
    const Ref<ABaseEarningArea> area = GetComponentInParent<ABaseEarningArea>();
    if (!_grabAnimator || !area) return;

    // The clip keeps its own pace, so on a faster belt it has to start further from the end.
    const float speedFactor = area->GetCurrentSpeedFactor();
    if (CurrentPosition() >= 1 - _grabAnimLength * speedFactor / BeltSeconds) _grabAnimator->SetBool("Grab", true);
}

void FoodUnitOnTrack::PlayFoodLandingImpactSound() {
    Sound::Play(CurrentSounds().FoodConveyorBeltImpact);
}

void FoodUnitOnTrack::PlayGrabFoodSound() {
    Sound::Play(CurrentSounds().GrabFood);
}

}  // namespace game
