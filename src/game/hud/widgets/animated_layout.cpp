/*
 * Runs a slide, a fade and a resize as one sequence for each direction. Begin ends the previous
 * run and stores the new sequence, into which AnimateIn or AnimateOut then inserts its tweens.
 * Awake has to come first, since the resize works on the layout element found there.
 */
#include "game/hud/widgets/animated_layout.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_tweens.h"

namespace game {

REGISTER_TYPE(AnimatedLayout);

void AnimatedLayout::Describe(Fields& f) {
    f.Required("CanvasGroup", _canvasGroup).Required("AnimatedTransform", AnimatedTransform);
    f("PreferredSize", PreferredSize)("MoveDeltaY", MoveDeltaY);
    f("AnimateInDuration", AnimateInDuration)("AnimateOutDuration", AnimateOutDuration);
    f("SizeAnimationDelay", SizeAnimationDelay)("FadeAnimationRatio", FadeAnimationRatio);
}

void AnimatedLayout::Awake() {
    _layoutElement = Object().GetOrAddComponent<LayoutElement>();
    AnimatedTransform->SetAnchoredPosition({AnimatedTransform->AnchoredPosition().x, MoveDeltaY});
}

void AnimatedLayout::AnimateIn(Action onComplete) {
    // With the default values the fade takes 0.5 * 0.7 = 0.35 seconds and starts at 0.15, so it
    // ends together with the slide. The resize is over by 0.3.
    const float fadeSeconds = AnimateInDuration * FadeAnimationRatio;
    Begin(true, std::move(onComplete))
        .Insert(0, TweenAnchoredMoveY(*AnimatedTransform, 0, AnimateInDuration).SetEase(Ease::OutQuad))
        .Insert(AnimateInDuration - fadeSeconds, TweenFade(*_canvasGroup, 1, fadeSeconds))
        .Insert(0, Resize(PreferredSize, AnimateInDuration));
}

void AnimatedLayout::AnimateOut(Action onComplete) {
    // With the default values the fade ends at 0.35, and the resize runs from 0.2 to 0.5, so the
    // neighbours close in only once the slide is under way.
    Begin(false, std::move(onComplete))
        .Insert(0, TweenAnchoredMoveY(*AnimatedTransform, MoveDeltaY, AnimateOutDuration).SetEase(Ease::InQuad))
        .Insert(0, TweenFade(*_canvasGroup, 0, AnimateOutDuration * FadeAnimationRatio))
        .Insert(SizeAnimationDelay, Resize(Vec2(0), AnimateOutDuration));
}

Sequence AnimatedLayout::Begin(bool showing, Action onComplete) {
    // Has to precede Complete, which would otherwise call the old callback.
    _currentSequence.RemoveOnComplete(_onComplete);
    _currentSequence.Complete();
    // Switches at the start of the animation, so a layout on its way out no longer blocks touches.
    _canvasGroup->BlocksRaycasts = showing;

    _onComplete = std::move(onComplete);
    _currentSequence = TweenSequence(*this);
    _currentSequence.OnComplete(_onComplete);
    return _currentSequence;
}

Tween AnimatedLayout::Resize(Vec2 size, float totalSeconds) {
    // The delay is taken off the time, so both durations have to be longer than
    // SizeAnimationDelay.
    return TweenPreferredSize(*_layoutElement, size, totalSeconds - SizeAnimationDelay).SetEase(Ease::InOutCubic);
}

}  // namespace game
