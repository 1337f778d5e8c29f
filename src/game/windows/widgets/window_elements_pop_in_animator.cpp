/*
 * Shrinks the elements that qualify to nothing on show, then tweens them back to the scale they
 * had, at start times that add up along the list.
 */
#include "game/windows/widgets/window_elements_pop_in_animator.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(WindowElementsPopInAnimator);

void WindowElementsPopInAnimator::PopInSettings::Describe(Fields& f) {
    f("ElementTransform", ElementTransform)("DelayOverride", DelayOverride)("SkipIfInactive", SkipIfInactive);
}

void WindowElementsPopInAnimator::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("ElementsToAnimate", _elements)("InitialDelay", _initialDelay);
    f("ElementPopInDuration", _duration)("ElementPopInInterval", _interval);
}

void WindowElementsPopInAnimator::OnShow() {
    // An element still growing from the last showing would otherwise be taken at that size, and never get any larger.
    KillTweens(*this, true);

    float step = _initialDelay;
    float delay = 0;
    for (const PopInSettings& settings : _elements) {
        const Ref<Transform>& element = settings.ElementTransform;
        if (!element || (settings.SkipIfInactive && !element->Object().IsActiveSelf())) continue;

        // Delays accumulate, so an override shifts the later elements too, while a skipped element
        // takes up no time. With the default settings three elements start at 0.2, 0.5 and 0.8
        // seconds; an override of 1 on the second makes that 0.2, 1.2 and 1.5.
        delay += settings.DelayOverride.value_or(step);
        step = _interval;
        const Vec3 scale = element->LocalScale();
        element->SetLocalScale(0);
        TweenScale(*element, scale, _duration).SetDelay(delay).SetEase(Ease::OutBack).SetTarget(*this);
    }
}

}  // namespace game
