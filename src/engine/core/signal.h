#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace engine {

// The part of a signal that does not depend on its arguments, compiled once for all of them.
class SignalBase {
public:
    SignalBase() = default;
    // Listeners belong to the signal that they were added to: a copy starts without any.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    // Removes a listener, whether it was added with Add or with AddOnce.
    void Remove(const CallbackId& id);
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(CallbackId::OfMethod(Ref<Owner>(owner).Life(), method));
    }
    // Removes every listener of one owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Invoker = void (*)(const void* callback, const void* arguments);

    CallbackId Insert(const CallbackId& id, std::shared_ptr<const void> callback, bool once);
    void CallAll(Invoker invoke, const void* arguments) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// A list of listeners, called in the order added; one-shot listeners come after the others.
//
// A listener is held once however often it is added, and ends with its owner. A dispatch calls the listeners that were
// there when it began, so they may add, remove, dispatch again or destroy the signal. Exceptions reach the dispatcher.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = Callback<void(Args...)>;

    CallbackId Add(const Listener& listener) { return Insert(listener.Id(), Share(listener), false); }
    CallbackId AddOnce(const Listener& listener) { return Insert(listener.Id(), Share(listener), true); }

    template <class Owner, class Function>
    CallbackId Add(const Owner& owner, Function function) {
        return Add(Listener(owner, std::move(function)));
    }
    template <class Owner, class Function>
    CallbackId AddOnce(const Owner& owner, Function function) {
        return AddOnce(Listener(owner, std::move(function)));
    }

    using SignalBase::Remove;
    void Remove(const Listener& listener) { Remove(listener.Id()); }

    void Dispatch(Args... args) const {
        const auto call = [&](const Listener& listener) { listener(args...); };
        CallAll(
            [](const void* listener, const void* caller) {
                (*static_cast<decltype(&call)>(caller))(*static_cast<const Listener*>(listener));
            },
            &call);
    }

private:
    static std::shared_ptr<const void> Share(const Listener& listener) { return std::make_shared<Listener>(listener); }
};

// A static signal that lasts for one run of the engine: the next run begins with no listeners, even those whose owners
// outlived the engine. It reads as a Signal, and passes as one.
template <class... Args>
class PerRunSignal {
public:
    using Listener = typename Signal<Args...>::Listener;

    CallbackId Add(const Listener& listener) { return _signal->Add(listener); }
    CallbackId AddOnce(const Listener& listener) { return _signal->AddOnce(listener); }
    template <class Owner, class Function>
    CallbackId Add(const Owner& owner, Function function) {
        return _signal->Add(owner, std::move(function));
    }
    template <class Owner, class Function>
    CallbackId AddOnce(const Owner& owner, Function function) {
        return _signal->AddOnce(owner, std::move(function));
    }

    void Remove(const Listener& listener) { _signal->Remove(listener); }
    void Remove(const CallbackId& id) { _signal->Remove(id); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        _signal->Remove(owner, method);
    }
    void RemoveAll(const Tracked* owner) { _signal->RemoveAll(owner); }
    void Clear() { _signal->Clear(); }
    bool HasListeners() const { return _signal->HasListeners(); }

    void Dispatch(Args... args) const { _signal->Dispatch(args...); }

    operator Signal<Args...>&() const { return *_signal; }

private:
    mutable PerRun<Signal<Args...>> _signal;
};

// Offers something to its listeners in ascending order of priority, until one answers that it has taken it.
class ConsumableSignal {
public:
    using Listener = Callback<bool()>;

    void AddListener(const Listener& listener, int priority);
    void RemoveListener(const Listener& listener);
    // Answers whether a listener consumed the dispatch.
    bool Dispatch() const;

private:
    struct Entry {
        Listener Call;
        int Priority;
    };
    std::vector<Entry> _entries;
};

// A static ConsumableSignal that lasts for one run of the engine.
class PerRunConsumableSignal {
public:
    using Listener = ConsumableSignal::Listener;

    void AddListener(const Listener& listener, int priority) { _signal->AddListener(listener, priority); }
    void RemoveListener(const Listener& listener) { _signal->RemoveListener(listener); }
    bool Dispatch() const { return _signal->Dispatch(); }

private:
    mutable PerRun<ConsumableSignal> _signal;
};

}  // namespace engine
