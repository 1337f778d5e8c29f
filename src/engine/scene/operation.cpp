#include "engine/scene/operation.h"

#include "engine/core/guard.h"
#include "engine/core/main_queue.h"
#include "engine/scene/engine.h"

namespace engine {

Operation Operation::Queue(std::function<void()> work) {
    Operation operation;
    operation._done = std::make_shared<bool>(false);
    MainQueue::Post({&Engine::Current(), [work = std::move(work), done = operation._done] {
                         Guarded("loading", work);
                         *done = true;
                     }});
    return operation;
}

Wait Operation::operator co_await() const {
    return Until([operation = *this] { return operation.IsDone(); });
}

}  // namespace engine
