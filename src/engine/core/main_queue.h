#pragma once

#include "engine/core/callback.h"

namespace engine {

// Hands work to the main thread, which runs it in the order posted at the start of its next frame.
class MainQueue {
public:
    // Safe from any thread. Make the action on the main thread: its owner may be gone by the time the worker is done.
    static void Post(Action action);

private:
    friend class Engine;
    static void RunPending();
    static void Clear();
};

}  // namespace engine
