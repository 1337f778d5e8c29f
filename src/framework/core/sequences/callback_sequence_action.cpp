#include "framework/core/sequences/callback_sequence_action.h"

namespace framework {

CallbackSequenceAction::CallbackSequenceAction(Action callback, float delay) : Callback(std::move(callback)) {
    SetDelay(delay);
}

void CallbackSequenceAction::Update(float deltaTime) {
    if (ConsumeDelay(deltaTime)) return;
    if (IsWaitingToPlay()) Play();
    Complete(true);
}

void CallbackSequenceAction::Complete(bool withCallbacks) {
    if (IsCompleted()) return;
    const auto self = KeepAlive();
    // Taken out first: it may complete or dispose this action while it runs.
    if (withCallbacks) std::exchange(Callback, nullptr)();
    if (!IsCompleted()) SetAsComplete();
}

void CallbackSequenceAction::Dispose() {
    Callback = nullptr;
    ASequenceAction::Dispose();
}

}  // namespace framework
