/*
 * Makes operations that share a State with whoever completes them. Queue posts work to the main
 * queue and marks the state done after it.
 */
#include "engine/scene/operation.h"

#include "engine/core/guard.h"
#include "engine/core/main_queue.h"
#include "engine/scene/engine.h"

namespace engine {

Operation Operation::Pending() {
    Operation operation;
    operation._state = std::make_shared<State>();
    return operation;
}

Operation Operation::Queue(std::function<void()> work) {
    Operation operation = Pending();
    MainQueue::Post({&Engine::Current(), [work = std::move(work), state = operation._state] {
                         Guarded("loading", work);
                         state->Done = true;
                     }});
    return operation;
}

Wait Operation::operator co_await() const {
    // The waiting condition holds its own copy, so the operation awaited may itself go away
    // meanwhile.
    return Until([operation = *this] { return operation.IsDone(); });
}

}  // namespace engine
