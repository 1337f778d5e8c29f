/*
 * Collects actions from any thread under a mutex and runs them in posting order, each guarded so
 * that an exception does not stop the rest.
 */
#include "engine/core/main_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/guard.h"

namespace engine {
namespace {

std::mutex pendingMutex;
std::vector<Action> pending;

std::vector<Action> TakePending() {
    const std::scoped_lock lock(pendingMutex);
    return std::exchange(pending, {});
}

}  // namespace

void MainQueue::Post(Action action) {
    const std::scoped_lock lock(pendingMutex);
    pending.push_back(std::move(action));
}

void MainQueue::RunPending() {
    // The batch runs outside the lock, so an action may Post; what it posts waits for the next
    // call.
    for (const Action& action : TakePending()) Guarded("queued callback", action);
}

void MainQueue::Clear() {
    TakePending();
}

}  // namespace engine
