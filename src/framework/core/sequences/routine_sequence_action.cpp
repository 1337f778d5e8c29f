/*
 * Starts a routine once the delay is over, steps it once per update and completes the action when
 * it has ended.
 */
#include "framework/core/sequences/routine_sequence_action.h"

namespace framework {

void ARoutineSequenceAction::Update(float deltaTime) {
    if (ConsumeDelay(deltaTime)) return;
    _deltaTime = deltaTime;
    if (IsWaitingToPlay()) Play();
    if (!IsPlaying()) return;

    const std::shared_ptr<Routine> running = _routine;
    // Step returns true while there is more to do. A step may also end or replay this action;
    // _routine then differs from the one that ran, whose end no longer counts.
    if (!running || running->Step() || running != _routine) return;
    _routine.reset();
    HandleRoutineCompleted();
    SetAsComplete();
}

void ARoutineSequenceAction::Play() {
    _routine = std::make_shared<Routine>(RoutineMethod());
    HandleRoutineStarted();
    ASequenceAction::Play();
}

void ARoutineSequenceAction::Complete(bool) {
    if (IsCompleted()) return;
    _routine.reset();
    SetAsComplete();
}

void ARoutineSequenceAction::Kill(bool complete) {
    if (IsCompleted()) return;
    _routine.reset();
    ASequenceAction::Kill(complete);
}

}  // namespace framework
