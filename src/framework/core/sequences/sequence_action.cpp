/*
 * Keeps the state flags and signals that actions share. Play, Pause and completion set the flags
 * before they dispatch, so a listener reads the new state. Kill announces itself, completes on
 * request and ends in Dispose, which tells its listeners and then clears the signals and the
 * active flag.
 */
#include "framework/core/sequences/sequence_action.h"

#include "framework/core/sequences/sequence.h"

namespace framework {

void ASequenceAction::Play() {
    _playing = true;
    _paused = false;
    OnPlay.Dispatch(*this);
}

void ASequenceAction::Pause() {
    _playing = false;
    _paused = true;
    OnPause.Dispatch(*this);
}

void ASequenceAction::Complete(bool) {
    SetAsComplete();
}

void ASequenceAction::Kill(bool complete) {
    if (!_active) return;
    const auto self = KeepAlive();
    _playing = _paused = false;
    OnKill.Dispatch(*this);
    if (complete) Complete(true);
    Dispose();
}

void ASequenceAction::Dispose() {
    const auto self = KeepAlive();
    // Taken out first, so that a listener that disposes the action again ends there.
    std::exchange(OnDisposed, {}).Dispatch(*this);
    SetDelay(0);
    ObjectID.Reset();
    ParentSequence.Reset();
    for (auto* signal : {&OnPlay, &OnPause, &OnComplete, &OnKill, &OnDisposed}) signal->Clear();
    _active = false;
}

std::vector<std::optional<std::string>> ASequenceAction::GetTrackPath() const {
    std::vector<std::optional<std::string>> path;
    if (ParentSequence) path = ParentSequence->GetTrackPath();
    path.push_back(StringID);
    return path;
}

std::string ASequenceAction::PrintTrackPath(char divider, char nullValueAs) const {
    std::string text;
    for (const auto& level : GetTrackPath()) text += level.value_or(std::string(1, nullValueAs)) + divider;
    // The action's own level is in the path even without a parent, so there is a last divider to
    // drop: "a", none, "b" builds "a._.b." and returns "a._.b".
    text.pop_back();
    return text;
}

bool ASequenceAction::ConsumeDelay(float deltaTime) {
    // The call that uses up the delay still returns true: 0.5 with steps of 0.3 goes to 0.2, then
    // -0.1, and the third call returns false.
    if (_remainingDelay <= 0) return false;
    _remainingDelay -= deltaTime;
    return true;
}

void ASequenceAction::SetAsComplete() {
    const auto self = KeepAlive();
    _completed = true;
    _playing = _paused = false;
    OnComplete.Dispatch(*this);
}

void ASequenceAction::Revive() {
    _active = true;
    _playing = _paused = _completed = false;
}

}  // namespace framework
