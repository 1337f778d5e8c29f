/*
 * Runs coroutines one step at a time and tells when their waits are over. Step goes down the chain
 * of nested routines first, and an outer routine resumes only once its inner one has ended.
 * CurrentWait follows the same chain, so that a caller can test IsOver before it calls Step, which
 * does not look at the wait itself.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"

namespace engine {

bool Wait::IsOver() const {
    // Frame steps are single precision; without some slack, sixty of them fall just short of a second.
    constexpr double Slack = 1e-5;
    switch (Kind) {
        case For::ScaledTime: return Time::Scaled() + Slack >= Deadline;
        case For::RealTime: return Time::Real() + Slack >= Deadline;
        case For::Condition: return Condition();
        case For::Frame:
        case For::EndOfFrame: break;
    }
    return true;
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.Kind = Wait::For::EndOfFrame};
}

Wait Seconds(double scaledSeconds) {
    // The deadline counts from this call, not from the co_await.
    return {.Kind = Wait::For::ScaledTime, .Deadline = Time::Scaled() + scaledSeconds};
}

Wait RealSeconds(double seconds) {
    return {.Kind = Wait::For::RealTime, .Deadline = Time::Real() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.Kind = Wait::For::Condition, .Condition = std::move(condition)};
}

bool Routine::IsDone() const {
    if (!_handle || _handle.done()) return true;
    const std::optional<Lifetime>& owner = _handle.promise().Owner;
    // A routine without an owner ends only by running out.
    return owner && !owner->IsAlive();
}

bool Routine::Step() {
    if (IsDone()) return false;
    promise_type& promise = _handle.promise();
    if (Nested* nested = promise.Running) {
        try {
            if (nested->Inner.Step()) return true;
        } catch (...) {
            // Kept rather than thrown here: resuming the outer routine rethrows it from its
            // co_await, where that routine can catch it.
            nested->Error = std::current_exception();
        }
        // The inner routine's last step may have destroyed our owner.
        if (IsDone()) return false;
    }
    // Both point at awaiters that die as the coroutine moves on, so they are cleared before
    // resuming; the next co_await sets its own.
    promise.Running = nullptr;
    promise.Waiting = nullptr;
    _handle.resume();
    if (promise.Error) std::rethrow_exception(std::exchange(promise.Error, nullptr));
    return !IsDone();
}

const Wait& Routine::CurrentWait() const {
    static const Wait nextFrame;
    if (IsDone()) return nextFrame;
    const promise_type& promise = _handle.promise();
    if (promise.Running) return promise.Running->Inner.CurrentWait();
    return promise.Waiting ? *promise.Waiting : nextFrame;
}

}  // namespace engine
