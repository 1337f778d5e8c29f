/*
 * Feeds frame time to a main sequence and to a list of immediate actions, and drops the immediate
 * ones once they have ended. Pausing the main sequence holds back the immediate actions too.
 */
#include "framework/core/sequences/sequencer.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "framework/core/root/game.h"

namespace framework {

REGISTER_TYPE(RegisterISequencer);

void Sequencer::Append(std::span<const SequenceActionPtr> actions, std::string_view group) {
    _mainSequence.Append(actions, group);
}

void Sequencer::Prepend(std::span<const SequenceActionPtr> actions, std::string_view group) {
    _mainSequence.Prepend(actions, group);
}

void Sequencer::AddSingleImmediate(std::shared_ptr<ISequenceAction> action) {
    _immediateActions.push_back(std::move(action));
}

void Sequencer::RemoveSingleImmediate(const std::shared_ptr<ISequenceAction>& action) {
    const auto found = std::ranges::find(_immediateActions, action);
    if (found != _immediateActions.end()) _immediateActions.erase(found);
}

void Sequencer::OnUpdate() {
    _mainSequence.Update(Time::Delta());
    if (IsPaused()) return;

    const float deltaTime = Time::Delta() * TimeScale();
    // Runs over a reversed copy, so the latest added goes first, and one added during the pass
    // waits for the next frame.
    for (const auto& action : std::vector(_immediateActions.rbegin(), _immediateActions.rend())) {
        // An action before it may have removed it.
        if (std::ranges::find(_immediateActions, action) == _immediateActions.end()) continue;
        if (action->IsActive() && !action->IsCompleted()) action->Update(deltaTime);
        // Asked again because the update may have ended the action, which then leaves in the same
        // frame.
        if (action->IsActive() && !action->IsCompleted()) continue;
        RemoveSingleImmediate(action);
        action->Dispose();
    }
}

void RegisterISequencer::Start() {
    static PerRun<Sequencer> sequencer;
    // A sequencer registered earlier stays in place.
    if (!AGame::IsServiceRegistered<ISequencer>()) AGame::RegisterService<ISequencer>(*sequencer);
    DestroyComponent();
}

}  // namespace framework
