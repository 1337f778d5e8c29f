#pragma once

#include <algorithm>
#include <any>
#include <exception>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/core/signal.h"
#include "framework/prelude.h"

namespace framework {

// The listeners of a safe signal that take its arguments whatever their types. They are called last, without a guard.
class BaseSafeSignal {
public:
    using BaseListener = Callback<void(BaseSafeSignal&, std::span<const std::any>)>;

    // Hears every exception that a safe signal without arguments catches.
    static inline PerRunSignal<const std::exception&> OnExceptionEvent;
    static void LogException(const std::exception& error) { OnExceptionEvent.Dispatch(error); }

    virtual ~BaseSafeSignal() = default;

    void AddListener(const BaseListener& listener) { AddUnique(_baseListeners, listener); }
    void AddOnce(const BaseListener& listener) { AddUnique(_onceBaseListeners, listener); }
    void RemoveListener(const BaseListener& listener) { std::erase(_baseListeners, listener); }
    virtual void RemoveAllListeners();
    virtual std::vector<std::type_index> GetTypes() const { return {}; }

protected:
    void DispatchToBaseListeners(const std::vector<std::any>& arguments);

    template <class Listener>
    static void AddUnique(std::vector<Listener>& listeners, const Listener& listener) {
        std::erase_if(listeners, [](const Listener& held) { return !held; });
        if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
    }

private:
    std::vector<BaseListener> _baseListeners;
    std::vector<BaseListener> _onceBaseListeners;
};

// A signal whose listeners each run in a guard of their own: one that throws does not keep the others from being
// called. With arguments, the exception is dropped.
template <class... Args>
class SafeSignal : public BaseSafeSignal {
public:
    using Listener = Callback<void(Args...)>;
    using BaseSafeSignal::AddListener;
    using BaseSafeSignal::AddOnce;
    using BaseSafeSignal::RemoveListener;

    void AddListener(const Listener& listener) { AddUnique(_listeners, listener); }
    void AddOnce(const Listener& listener) { AddUnique(_onceListeners, listener); }
    // Leaves one-shot listeners alone.
    void RemoveListener(const Listener& listener) { std::erase(_listeners, listener); }

    void RemoveAllListeners() override {
        _listeners.clear();
        _onceListeners.clear();
        BaseSafeSignal::RemoveAllListeners();
    }

    std::vector<std::type_index> GetTypes() const override { return {typeid(Args)...}; }

    void Dispatch(Args... args) {
        CallGuarded(_listeners, args...);
        CallGuarded(_onceListeners, args...);
        _onceListeners.clear();
        DispatchToBaseListeners({std::any(args)...});
    }

private:
    // Takes a copy: the listeners may change the list.
    static void CallGuarded(std::vector<Listener> listeners, Args&... args) {
        for (const Listener& listener : listeners) {
            try {
                listener(args...);
            } catch (const std::exception& error) {
                if constexpr (sizeof...(Args) == 0) LogException(error);
            }
        }
    }

    std::vector<Listener> _listeners;
    std::vector<Listener> _onceListeners;
};

}  // namespace framework
