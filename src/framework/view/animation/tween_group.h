#pragma once

#include <vector>

#include "framework/view/animation/tween_animation.h"

namespace framework {

// Tween animations that play together, each forwards or backwards, and end as one.
class TweenGroup : public Tracked {
public:
    // Sets the start or the end state of each; a missing target and empty entries are skipped, here and in Play.
    static void ShowState(const TweenAnimations& animations, const Ref<SceneObject>& target, bool end);

    void Play(const TweenAnimations& animations, const Ref<SceneObject>& target, bool forwards, float timeScale = 1);
    bool IsPlaying() const { return _tweensLeft > 0; }
    // Both end the tweens without a signal; Finish first takes each to where it was heading.
    void Stop();
    void Finish();

    Signal<> OnFinished;

private:
    void OnTweenFinished();

    std::vector<Tween> _tweens;
    int _tweensLeft = 0;
};

}  // namespace framework
