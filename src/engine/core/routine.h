#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// What a routine is waiting for. Made by the functions below, and only ever awaited.
struct Wait {
    enum class For { Frame, EndOfFrame, ScaledTime, RealTime, Condition };

    For Kind = For::Frame;
    double Deadline = 0;
    std::function<bool()> Condition = nullptr;

    bool IsOver() const;

    bool await_ready() const { return Kind == For::Condition && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().Waiting = this;
    }
    void await_resume() const {}
};

[[nodiscard]] Wait NextFrame();
// After this frame has been drawn.
[[nodiscard]] Wait EndOfFrame();
// These two wait at least until the next frame.
[[nodiscard]] Wait Seconds(double scaledSeconds);
[[nodiscard]] Wait RealSeconds(double seconds);
// Tested at once, and then every frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);

// Work that spans frames, written as a coroutine. It does nothing until it is started on a component, awaited by
// another routine (which runs it in place and receives its exceptions) or stepped by hand.
//
// A routine that is a method of a Tracked object ends when that object does, wherever it was started.
// Take parameters by value, and do not write routines as capturing lambdas: references and captures would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Runs up to the next wait, whether or not the present one is over. Answers false once the routine has ended.
    bool Step();
    void RunToEnd() {
        while (Step()) {
        }
    }
    bool IsDone() const;
    // What this routine, or the innermost one that it is running, is waiting for.
    const Wait& CurrentWait() const;

    struct Nested;
    Nested operator co_await() &&;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
    promise_type() = default;
    template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit promise_type(Self& self, Args&...) : Owner(static_cast<const Tracked&>(self).Life()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    std::optional<Lifetime> Owner;
    // Both point into the suspended coroutine's own frame.
    const Wait* Waiting = nullptr;
    Nested* Running = nullptr;
    std::exception_ptr Error;
};

struct Routine::Nested {
    Routine Inner;
    std::exception_ptr Error = nullptr;

    bool await_ready() { return !Inner.Step(); }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().Running = this; }
    void await_resume() const {
        if (Error) std::rethrow_exception(Error);
    }
};

inline Routine::Nested Routine::operator co_await() && {
    return {std::move(*this)};
}

}  // namespace engine
