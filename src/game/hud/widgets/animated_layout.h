#pragma once

#include "engine/anim/tween.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
}  // namespace engine

namespace game {

// Slides and fades a member of a layout group in and out, while its neighbours make room. It begins hidden.
class AnimatedLayout : public Component {
public:
    void Describe(Fields& f) override;

    // Each first takes a running animation to its end, without that one's callback.
    void AnimateIn(Action onComplete = {});
    void AnimateOut(Action onComplete = {});

    Ref<RectTransform> AnimatedTransform;
    Vec2 PreferredSize{0};
    float AnimateInDuration = 0.5f;
    float AnimateOutDuration = 0.5f;
    float SizeAnimationDelay = 0.2f;
    // The share of the duration that the fade takes.
    float FadeAnimationRatio = 0.7f;
    float MoveDeltaY = 100;

private:
    void Awake() override;
    Sequence Begin(bool showing, Action onComplete);
    Tween Resize(Vec2 size, float totalSeconds);

    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Sequence _currentSequence;
    Action _onComplete;
};

}  // namespace game
