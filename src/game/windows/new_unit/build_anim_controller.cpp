/*
 * Drives a unit's build animation from the clock and the pointer: parts attach when their time
 * comes, on a tap, or on a swipe from a fitting angle. InitializeForUnit must come before the
 * object is enabled, because OnEnable starts nothing without an animation.
 */
#include "game/windows/new_unit/build_anim_controller.h"

#include "services/vibration/vibrations.h"

namespace game {

REGISTER_TYPE(BuildAnimController);

void BuildAnimController::InitializeForUnit(std::shared_ptr<AUnitBuildAnimation> animation,
                                            const AUnitSkinDefinition& skin, AUnitView& view,
                                            const Ref<Animator>& buildAnimator) {
    _animation = std::move(animation);
    _animation->InitializeForUnit(skin, view, buildAnimator);
}

void BuildAnimController::OnEnable() {
    _swipe = Swipe::None;
    if (!_animation) return;
    _animation->SignalOnComplete.Add(this, &BuildAnimController::RelayCompletion);
    StartRoutine(AutoAttach());
    CallAfter(_animation->PaintDelay, {_animation.get(), &AUnitBuildAnimation::DoAfterPaintDelay});
}

void BuildAnimController::OnDisable() {
    if (_animation) _animation->SignalOnComplete.Remove(this, &BuildAnimController::RelayCompletion);
}

Routine BuildAnimController::AutoAttach() {
    co_await Seconds(_animation->InitialDelay());
    _animation->DoBeforeFirstAttach();
    while (!_animation->IsFinished()) {
        // Unscaled time keeps the parts coming even when the game's time is slowed or stopped.
        if (Time::Unscaled() >= _animation->NextAutoAttach) AttachNextComponent();
        co_await NextFrame();
    }
}

// While a drag lasts, spent or not, neither the timer nor a tap attaches a part.
bool BuildAnimController::AttachNextComponent() {
    return _swipe == Swipe::None && _animation->AttachNextComponent();
}

void BuildAnimController::OnBeginDrag(PointerEventData&) {
    _swipe = Swipe::Moving;
}

void BuildAnimController::OnDrag(PointerEventData& data) {
    if (_swipe != Swipe::Moving) return;
    // The angle is that of the side the swipe came from. A move of (10, 0) gives the origin (-10,
    // 0) and so -90 degrees, the left. An angle that attaches nothing leaves the swipe open for
    // the next move.
    const Vec2 origin = -data.Delta;
    const float clockwiseFromAbove = std::atan2(origin.x, origin.y) * RadiansToDegrees;
    if (_animation->TryAttachComponentAtAngle(clockwiseFromAbove)) _swipe = Swipe::Spent;
}

void BuildAnimController::OnEndDrag(PointerEventData&) {
    _swipe = Swipe::None;
}

// The click that ends a swipe comes before the end of its drag, and so attaches nothing more.
void BuildAnimController::OnPointerClick(PointerEventData&) {
    if (AttachNextComponent()) Vibrations::Vibrate(VibrationIntensity::Strong);
    _animation->ActivateSpeedup();
}

}  // namespace game
