#pragma once

#include <functional>
#include <optional>

namespace engine {

class PerRunBase {
public:
    // Called by the engine as the last thing it does.
    static void ResetAll();

protected:
    static void AtEndOfRun(std::function<void()> reset);
};

// A static variable that lasts for one run of the engine: it is value-initialised on first use and dropped when the
// engine shuts down, so that a test, or a restart within one process, begins as a new process would.
//
//     static inline PerRun<bool> _quitting;     *_quitting = true;
//
// A static signal is a PerRunSignal and a static Ref a PerRunRef (in signal.h and ref.h), which read as the plain
// ones do. Main thread only.
template <class T>
class PerRun : PerRunBase {
public:
    T& operator*() {
        if (!_value) {
            _value.emplace();
            AtEndOfRun([this] { _value.reset(); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    std::optional<T> _value;
};

}  // namespace engine
