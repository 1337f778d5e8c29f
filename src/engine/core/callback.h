#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// What makes two callbacks the same one: the owner, and the method or the lambda's serial number.
struct CallbackId {
    Lifetime Owner;
    std::array<std::uintptr_t, 2> Code{};

    template <class Method>
    static CallbackId OfMethod(const Lifetime& owner, Method method) {
        CallbackId id{owner};
        static_assert(sizeof method == sizeof id.Code);
        std::memcpy(id.Code.data(), &method, sizeof method);
        return id;
    }
    static CallbackId Unique(const Lifetime& owner);

    bool operator==(const CallbackId&) const = default;
};

template <class Signature>
class Callback;

// A function with an owner. Once the owner is gone, calling it does nothing and answers a default value.
//
//     Callback<void(int)> a{this, &Board::OnLevel};
//     Callback<void(int)> b{this, [this, cell](int level) { ... }};
//
// The function may also take no arguments at all. For one that belongs to no object, use Engine::Current() as owner.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        const Lifetime life = Ref<Owner>(owner).Life();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _id = CallbackId::OfMethod(life, function);
            _function = [owner, function](Args... args) { return Invoke<Owner*>(function, owner, args...); };
        } else {
            _id = CallbackId::Unique(life);
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                _function = std::move(function);
            } else {
                _function = [function = std::move(function)](Args...) mutable { return function(); };
            }
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return _function(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _id.Owner.IsAlive(); }
    const CallbackId& Id() const { return _id; }
    bool operator==(const Callback& other) const { return _id == other._id; }

private:
    template <class Self, class Method>
    static Result Invoke(Method method, Self self, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<Method, Self, Args&...>) {
            return static_cast<Result>((self->*method)(args...));
        } else {
            return static_cast<Result>((self->*method)());
        }
    }

    CallbackId _id;
    std::function<Result(Args...)> _function;
};

using Action = Callback<void()>;

}  // namespace engine
