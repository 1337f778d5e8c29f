/*
 * Keeps the steps that the vehicle still lacks and erases each as its part goes on. The clock
 * takes the first step, a swipe the first one whose angle range holds its angle. Each part sets
 * the time for the next, and the last one signals completion; painting runs beside this and does
 * not hold it up.
 */
#include "game/world/views/build/vehicle_build_animation.h"

#include "engine/anim/animator.h"
#include "game/world/skins/car_skin_definition.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/plane_skin_definition.h"
#include "services/vibration/vibrations.h"

namespace game {

using CarBuildAnimation = VehicleBuildAnimation<CarPartType>;
using PlaneBuildAnimation = VehicleBuildAnimation<PlanePartType>;
REGISTER_TYPE(CarBuildAnimation);
REGISTER_TYPE(PlaneBuildAnimation);

void AUnitBuildComponent::Describe(Fields& f) {
    f.Required("AnimatorBool", AnimatorBool);
    f("Vibrate", Vibrate)("AngleRange", AngleRange)("AutoAttachDelay", AutoAttachDelay);
}

void AVehicleBuildAnimation::InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView&,
                                               const Ref<Animator>& buildAnimator) {
    _remaining = ComponentsFor(skin);
    _buildAnimator = buildAnimator;
    _buildAnimator->SetEnabled(true);
    _completionDispatched = false;
    _delayMultiplier = 1;
    // Without steps no time is set, and DoBeforeFirstAttach reports completion instead.
    if (!_remaining.empty()) NextAutoAttach = Time::Unscaled() + InitialDelay() + _remaining.front().AutoAttachDelay;
}

bool AVehicleBuildAnimation::TryAttachComponentAtAngle(float angle) {
    // A swipe may take a step from the middle of the list, and the others keep their order. Where
    // ranges overlap, the earlier step wins.
    const auto swiped = std::ranges::find_if(
        _remaining, [&](const AUnitBuildComponent& component) { return component.TestInputAngle(angle); });
    if (swiped == _remaining.end()) return false;
    if (swiped->Vibrate) Vibrations::Vibrate(VibrationIntensity::Strong);
    AttachComponent(swiped);
    return true;
}

bool AVehicleBuildAnimation::AttachNextComponent() {
    if (_remaining.empty()) return false;
    AttachComponent(_remaining.begin());
    return true;
}

void AVehicleBuildAnimation::AttachComponent(Steps::iterator component) {
    Sound::PlayOneOf(CurrentSounds().AttachCarPart);
    // The step must be read before the erase below, which invalidates the iterator.
    _buildAnimator->SetBool(component->AnimatorBool, true);
    _remaining.erase(component);
    if (_remaining.empty()) return DispatchSignalOnComplete();
    // The delay is that of the step now at the front. After ActivateSpeedup a delay of 0.5 s
    // becomes 0.165 s, while a time that was already set stays as it was.
    NextAutoAttach = Time::Unscaled() + _delayMultiplier * _remaining.front().AutoAttachDelay;
}

void AVehicleBuildAnimation::DoBeforeFirstAttach() {
    // A vehicle without any parts is complete as it stands, and its window must hear so before it can be closed.
    if (_remaining.empty()) DispatchSignalOnComplete();
}

void AVehicleBuildAnimation::DoAfterPaintDelay() {
    Sound::Play(CurrentSounds().SprayPaint);
    _buildAnimator->SetBool("Paint", true);
}

void AVehicleBuildAnimation::DispatchSignalOnComplete() {
    // The flag goes up before the dispatch, so a listener that leads back here cannot signal
    // twice. InitializeForUnit lowers it for the next vehicle.
    if (!std::exchange(_completionDispatched, true)) SignalOnComplete.Dispatch();
}

}  // namespace game
