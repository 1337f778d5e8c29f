/*
 * Ties an action to a tween: playing, pausing and killing reach both, and the tween's arrival
 * completes the action. The handle is emptied before the tween is completed or killed, so a
 * callback that comes back in finds none.
 */
#include "framework/core/sequences/tween_sequence_action.h"

namespace framework {

void ATweenSequenceAction::Update(float deltaTime) {
    if (ConsumeDelay(deltaTime)) return;
    if (IsWaitingToPlay()) Play();
    // Catches a tween that ended without reporting its completion, which would otherwise leave the
    // action playing forever.
    if (IsPlaying() && !_tween) SetAsComplete();
}

void ATweenSequenceAction::Play() {
    _tween.Play();
    ASequenceAction::Play();
}

void ATweenSequenceAction::Pause() {
    _tween.Pause();
    ASequenceAction::Pause();
}

void ATweenSequenceAction::Complete(bool withCallbacks) {
    if (IsCompleted()) return;
    const auto self = KeepAlive();
    std::exchange(_tween, {}).Complete(withCallbacks);
    // The tween's callback may have completed the action already; OnComplete must not go out
    // twice.
    if (!IsCompleted()) SetAsComplete();
}

void ATweenSequenceAction::Kill(bool complete) {
    const auto self = KeepAlive();
    std::exchange(_tween, {}).Kill(complete);
    ASequenceAction::Kill(complete);
}

void ATweenSequenceAction::Adopt(const Tween& tween) {
    _tween = tween.Pause().OnComplete({this, &ATweenSequenceAction::OnTweenCompleted});
}

void ATweenSequenceAction::OnTweenCompleted() {
    const auto self = KeepAlive();
    _tween.RemoveOnComplete({this, &ATweenSequenceAction::OnTweenCompleted});
    HandleTweenCompleted();
    SetAsComplete();
}

TweenSequenceAction::TweenSequenceAction(const Tween& tween, float delay) {
    SetDelay(delay);
    Adopt(tween);
}

void TweenSequenceAction::Reset(const Tween& tween, float delay, bool completeActiveTween) {
    const auto self = KeepAlive();
    if (IsActive()) Kill(completeActiveTween);
    // Comes after Kill, whose disposal clears the active flag and zeroes the delay. Listeners are
    // dropped there too and have to be added again.
    Revive();
    SetDelay(delay);
    Adopt(tween);
}

void CustomTweenSequenceAction::Play() {
    CreateOnce();
    ATweenSequenceAction::Play();
}

void CustomTweenSequenceAction::Complete(bool) {
    if (IsCompleted()) return;
    CreateOnce();
    ATweenSequenceAction::Complete(false);
}

void CustomTweenSequenceAction::Kill(bool complete) {
    if (!IsCompleted()) ATweenSequenceAction::Kill(complete);
}

void CustomTweenSequenceAction::CreateOnce() {
    // The flag is set before CreateAnimation runs, so a nested call builds no second tween.
    if (!std::exchange(_created, true)) Adopt(CreateAnimation());
}

}  // namespace framework
