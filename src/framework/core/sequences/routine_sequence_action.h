#pragma once

#include "engine/core/routine.h"
#include "framework/core/sequences/sequence_action.h"

namespace framework {

// Advances a routine by one step per update, whatever it awaits. Playing again after a pause starts it afresh.
class ARoutineSequenceAction : public ASequenceAction {
public:
    void Update(float deltaTime) override;
    void Play() override;
    void Complete(bool withCallbacks = true) override;
    void Kill(bool complete = false) override;

protected:
    virtual Routine RoutineMethod() = 0;
    virtual void HandleRoutineStarted() {}
    virtual void HandleRoutineCompleted() {}

    // Of the update in progress.
    float DeltaTime() const { return _deltaTime; }

private:
    // Shared with the running step, which may end or restart its own action.
    std::shared_ptr<Routine> _routine;
    float _deltaTime = 0;
};

}  // namespace framework
