#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/per_run.h"

namespace engine {

// Tells whether something still exists, without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

// Base of everything that can be the target of a Ref, or own a listener, a routine or a tween.
// Interfaces do not derive from it; the classes that implement them do.
class Tracked {
public:
    Tracked();
    // A copy is another thing, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifetime& Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    // Empties every Ref to this and silences its callbacks, ahead of the destructor.
    void EndLife() { *_life._alive = false; }

private:
    Lifetime _life;
};

class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// The Tracked behind a pointer to a class or to an interface; null if there is none.
template <class T>
const Tracked* AsTracked(const T* target) {
    if constexpr (std::derived_from<T, Tracked>) {
        return target;
    } else {
        return dynamic_cast<const Tracked*>(target);
    }
}

// A checked weak handle: tests false once its target is destroyed, and throws if it is used then.
// T may be an interface, and may be incomplete where the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        const Tracked* tracked = AsTracked(target);
        if (!tracked) throw std::logic_error("A Ref needs a target that derives from Tracked");
        _life = tracked->Life();
    }

    template <class U>
        requires(std::is_class_v<U> && std::convertible_to<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    // The target, or null. Do not keep the pointer beyond the present call.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowEmptyRef(typeid(T*));
        return *_target;
    }
    explicit operator bool() const { return _life.IsAlive(); }

    // The same target as another class or interface; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& Life() const { return _life; }
    void Reset() { *this = Ref(); }

    // All empty handles are equal, whatever they once pointed at.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? _life == other.Life() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

// A static Ref that lasts for one run of the engine: the next run finds it empty, whatever it held.
//
//     static inline PerRunRef<Currency> _instance;     _instance = this;     return _instance;
template <class T>
class PerRunRef {
public:
    PerRunRef& operator=(const Ref<T>& target) {
        *_ref = target;
        return *this;
    }
    operator const Ref<T>&() const { return *_ref; }

    T* Get() const { return _ref->Get(); }
    T* operator->() const { return _ref->operator->(); }
    T& operator*() const { return **_ref; }
    explicit operator bool() const { return static_cast<bool>(*_ref); }

    template <class U>
    Ref<U> As() const {
        return _ref->template As<U>();
    }

    const Lifetime& Life() const { return _ref->Life(); }
    void Reset() { _ref->Reset(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *_ref == other;
    }
    bool operator==(const T* other) const { return *_ref == other; }

private:
    mutable PerRun<Ref<T>> _ref;
};

}  // namespace engine
