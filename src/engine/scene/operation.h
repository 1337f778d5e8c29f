#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace engine {

// A load or unload that was asked for and finishes on a later frame. Poll it or await it.
class Operation {
public:
    // One that is already done.
    Operation() = default;
    // Runs `work` at the start of the next frame. If it throws, that is logged and the operation is done all the same.
    static Operation Queue(std::function<void()> work);

    bool IsDone() const { return !_state || _state->Done; }
    // From 0 to 1. A scene that is built over several frames moves through the values between.
    float Progress() const { return IsDone() ? 1 : _state->Progress; }
    Wait operator co_await() const;

private:
    friend class SceneLoads;
    struct State {
        bool Done = false;
        float Progress = 0;
    };

    static Operation Pending();
    void SetProgress(float progress) const { _state->Progress = progress; }
    void Finish() const { _state->Done = true; }

    std::shared_ptr<State> _state;
};

}  // namespace engine
