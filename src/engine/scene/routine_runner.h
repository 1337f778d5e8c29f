#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
struct RunningRoutine;

// Refers to a started routine. It may be kept, tested and stopped after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();
    // Awaiting a handle waits until the routine has ended, however it does.
    Wait operator co_await() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> _routine;
};

// Steps the routines that components have started, in the order started.
class RoutineRunner {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void RunFrame();
    void RunEndOfFrame();
    void Clear();

private:
    friend class RoutineHandle;
    static bool IsRunning(const RunningRoutine& routine);
    template <class IsDue>
    void StepThose(IsDue isDue);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
