#pragma once

#include "framework/core/sequences/sequence_action.h"

namespace framework {

// Runs one callback once its delay is over, paused or not.
class CallbackSequenceAction : public ASequenceAction {
public:
    explicit CallbackSequenceAction(Action callback, float delay = 0);

    void Update(float deltaTime) override;
    void Complete(bool withCallbacks = true) override;
    void Dispose() override;

    Action Callback;
};

}  // namespace framework
