/*
 * Turns the settings of an animation into a running tween on an object. Both directions go through
 * SetupAnimation, which puts the target in its start state, asks the subclass for a tween to the
 * end state and adds ease, clock and delay. A forward run then just plays; a backward run first
 * completes that same tween and plays it in reverse. Subclasses decide which property is written
 * and from which values.
 */
#include "framework/view/animation/tween_animation.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace framework {

REGISTER_TYPE(TweenAnchoredPos3DAnimation);
REGISTER_TYPE(TweenTranslateAnimation);
REGISTER_TYPE(TweenScaleAnimation);
REGISTER_TYPE(TweenRotateAnimation);
REGISTER_TYPE(TweenCanvasGroupAnimation);
REGISTER_TYPE(TweenGraphicAlphaAnimation);

void ATweenAnimation::Describe(Fields& f) {
    f("Duration", Duration)("ReverseDelay", ReverseDelay)("TimeScaleIndependent", TimeScaleIndependent);
    f("OpenEaseType", OpenEaseType)("OpenCurve", OpenCurve)("OpenEase", OpenEase);
}

// Duration holds two moments, not a length. With Min 0.5, Max 2 and a time scale of 2, the delay
// is 1 second and the tween lasts (2 - 0.5) * 2 = 3, so it ends at 4. A negative Min counts as 0,
// and a Max below Min gives a length of 0.
Tween ATweenAnimation::SetupAnimation(SceneObject& target, float timeScale) const {
    SetToStartState(target);
    const float delay = std::max(Duration.Min, 0.0f);
    const Tween tween = TweenToEnd(target, std::max(Duration.Max - delay, 0.0f) * timeScale);
    if (OpenEaseType == EaseType::Curve && !OpenCurve.Keys().empty()) {
        tween.SetEase(OpenCurve);
    } else {
        tween.SetEase(OpenEase);
    }
    return tween.SetRealTime(TimeScaleIndependent).SetDelay(delay * timeScale);
}

Tween ATweenAnimation::Animate(SceneObject& target, const Action& onComplete, float timeScale) const {
    return SetupAnimation(target, timeScale).OnComplete(onComplete);
}

Tween ATweenAnimation::AnimateBack(SceneObject& target, const Action& onComplete, float timeScale) const {
    // Auto-kill is off while the tween is completed, so that it is still there to be played
    // backwards. No callback is attached yet, so completing it reports nothing; the end of a
    // backward run is the rewind.
    const Tween tween = SetupAnimation(target, timeScale).SetAutoKill(false);
    tween.Complete();
    return tween.OnRewind(onComplete).SetDelay(ReverseDelay).PlayBackwards().SetAutoKill(true);
}

void ATweenTransformAnimation::Describe(Fields& f) {
    ATweenAnimation::Describe(f);
    f("StartState", StartState)("EndState", EndState);
}

Tween ATweenTransformAnimation::TweenToEnd(SceneObject& target, float seconds) const {
    Transform& transform = target.GetTransform();
    // Holds this animation and the transform without copying them, so both must be alive whenever
    // the tween sets a value.
    const auto set = [this, &transform](Vec3 state) { Set(transform, state); };
    return TweenBetween(*this, StartState, EndState, seconds, set).SetTarget(transform);
}

void TweenAnchoredPos3DAnimation::Set(Transform& transform, Vec3 state) const {
    // Changes only the depth, as x and y are written back as they were.
    transform.SetLocalPosition({Vec2(transform.LocalPosition()), state.z});
    transform.SetAnchoredPosition(state);
}

void TweenRotateAnimation::Describe(Fields& f) {
    ATweenTransformAnimation::Describe(f);
    f("RotateMode", RotateMode);
}

Tween TweenRotateAnimation::TweenToEnd(SceneObject& target, float seconds) const {
    // Takes no start value, so it relies on SetupAnimation having set StartState first.
    return TweenLocalRotate(target.GetTransform(), EndState, seconds, RotateMode);
}

void ATweenAlphaAnimation::Describe(Fields& f) {
    ATweenAnimation::Describe(f);
    f("StartAlpha", StartAlpha)("EndAlpha", EndAlpha);
}

Tween ATweenAlphaAnimation::TweenToEnd(SceneObject& target, float seconds) const {
    const auto set = [this, &target](float alpha) { Set(target, alpha); };
    return TweenBetween(*this, StartAlpha, EndAlpha, seconds, set).SetTarget(target);
}

void TweenCanvasGroupAnimation::Set(SceneObject& target, float alpha) const {
    // A target without a canvas group gets one, even if only a state is shown.
    target.GetOrAddComponent<CanvasGroup>()->Alpha = alpha;
}

void TweenGraphicAlphaAnimation::Set(SceneObject& target, float alpha) const {
    // The target must already have a Graphic; none is added here.
    target.GetComponent<Graphic>()->SetAlpha(alpha);
}

}  // namespace framework
