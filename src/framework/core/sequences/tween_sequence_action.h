#pragma once

#include "engine/anim/tween.h"
#include "framework/core/sequences/sequence_action.h"

namespace framework {

// An action that is complete when its tween has arrived, or has ended in some other way, as with its target.
class ATweenSequenceAction : public ASequenceAction {
public:
    void Update(float deltaTime) override;
    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks = true) override;
    void Kill(bool complete = false) override;

protected:
    virtual void HandleTweenCompleted() {}
    void Adopt(const Tween& tween);

private:
    void OnTweenCompleted();

    Tween _tween;
};

// Plays a tween that it is handed, which waits paused until then.
class TweenSequenceAction : public ATweenSequenceAction {
public:
    explicit TweenSequenceAction(const Tween& tween, float delay = 0);

    // Kills what the action was doing and starts over. A sequencer that had dropped it needs to be handed it again.
    void Reset(const Tween& tween, float delay = 0, bool completeActiveTween = false);
};

// Builds its tween when it first plays.
class CustomTweenSequenceAction : public ATweenSequenceAction {
public:
    void Play() override;
    void Complete(bool withCallbacks = true) override;
    void Kill(bool complete = false) override;

protected:
    virtual Tween CreateAnimation() = 0;
    void HandleTweenCompleted() override = 0;

private:
    void CreateOnce();

    bool _created = false;
};

}  // namespace framework
