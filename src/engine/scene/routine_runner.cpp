#include "engine/scene/routine_runner.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/scene/component.h"

namespace engine {

struct RunningRoutine {
    Routine Body;
    Ref<Component> Host;
    unsigned Generation = 0;
    std::int64_t LastFrame = 0;
    bool Stopped = false;
};

namespace {

// An exception ends the routine, whether it came from a step or from the condition that it waits for.
template <class IsDue>
void StepIfDue(RunningRoutine& routine, IsDue isDue) {
    bool finishedCleanly = false;
    Guarded(*routine.Host, [&] {
        if (isDue(routine)) {
            routine.LastFrame = Time::FrameCount();
            routine.Body.Step();
        }
        finishedCleanly = true;
    });
    routine.Stopped |= !finishedCleanly;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RunningRoutine> routine = _routine.lock();
    return routine && RoutineRunner::IsRunning(*routine);
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RunningRoutine> routine = _routine.lock()) routine->Stopped = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

bool RoutineRunner::IsRunning(const RunningRoutine& routine) {
    return !routine.Stopped && routine.Host && routine.Host->_routineGeneration == routine.Generation &&
           !routine.Body.IsDone();
}

RoutineHandle RoutineRunner::Start(Component& host, Routine body) {
    const auto routine = std::make_shared<RunningRoutine>();
    *routine = {.Body = std::move(body), .Host = host, .Generation = host._routineGeneration};
    StepIfDue(*routine, [](const RunningRoutine&) { return true; });
    // Listed after the routines that its first step started, so that it sees them end in the same frame.
    if (IsRunning(*routine)) _routines.push_back(routine);
    return RoutineHandle(routine);
}

template <class IsDue>
void RoutineRunner::StepThose(IsDue isDue) {
    // By index and up to the present count: a step may start further routines.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        if (IsRunning(routine)) StepIfDue(routine, isDue);
    }
    // Destroying a routine's locals can run any code, so that happens before the list is compacted.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (!IsRunning(*_routines[i])) _routines[i]->Body = {};
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->Body.IsDone(); });
}

void RoutineRunner::RunFrame() {
    StepThose([](const RunningRoutine& routine) {
        const Wait& wait = routine.Body.CurrentWait();
        return routine.LastFrame < Time::FrameCount() && wait.Kind != Wait::For::EndOfFrame && wait.IsOver();
    });
}

void RoutineRunner::RunEndOfFrame() {
    StepThose([](const RunningRoutine& routine) { return routine.Body.CurrentWait().Kind == Wait::For::EndOfFrame; });
}

void RoutineRunner::Clear() {
    std::exchange(_routines, {});
}

}  // namespace engine
