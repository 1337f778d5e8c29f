/*
 * Starts tweens on a target and counts them down as they report their ends; the last one empties
 * the list and sends OnFinished. Several calls of Play before that add to the same count.
 */
#include "framework/view/animation/tween_group.h"

namespace framework {

void TweenGroup::ShowState(const TweenAnimations& animations, const Ref<SceneObject>& target, bool end) {
    if (!target) return;
    for (const auto& animation : animations) {
        if (animation) end ? animation->SetToEndState(*target) : animation->SetToStartState(*target);
    }
}

void TweenGroup::Play(const TweenAnimations& animations, const Ref<SceneObject>& target, bool forwards,
                      float timeScale) {
    if (!target) return;
    const Action onFinished{this, &TweenGroup::OnTweenFinished};
    for (const auto& animation : animations) {
        if (!animation) continue;
        ++_tweensLeft;
        _tweens.push_back(forwards ? animation->Animate(*target, onFinished, timeScale)
                                   : animation->AnimateBack(*target, onFinished, timeScale));
    }
}

void TweenGroup::Stop() {
    // With the count at 0 first, an end reported during the loop is ignored by OnTweenFinished.
    // The list is swapped out, so nothing called from the loop can change what it walks over.
    _tweensLeft = 0;
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
}

void TweenGroup::Finish() {
    _tweensLeft = 0;
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill(true);
}

void TweenGroup::OnTweenFinished() {
    if (!IsPlaying() || --_tweensLeft > 0) return;
    _tweens.clear();
    OnFinished.Dispatch();
}

}  // namespace framework
