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

    bool IsDone() const { return !_done || *_done; }
    // Content is mapped into memory and a scene is built within one frame, so there is nothing between 0 and 1.
    float Progress() const { return IsDone() ? 1 : 0; }
    Wait operator co_await() const;

private:
    std::shared_ptr<bool> _done;
};

}  // namespace engine
