#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/fields.h"
#include "fx/prelude.h"

namespace fx {

// Does nothing for an empty function.
template <class Function, class... Args>
void SafeInvoke(const Function& function, Args&&... args) {
    if (function) function(std::forward<Args>(args)...);
}

template <class T>
bool IsNullOrDestroyed(const Ref<T>& handle) {
    return !handle;
}

// Destroys an object or a component at the end of the frame, if there still is one.
template <class T>
void DestroySave(const Ref<T>& handle) {
    if (!handle) return;
    if constexpr (std::derived_from<T, Component>) {
        handle->DestroyComponent();
    } else {
        handle->Destroy();
    }
}

// A copy made by writing a record's fields out and reading them back, so it shares nothing with the original.
// Throws for a field that cannot be written.
template <class T>
T DeepClone(const T& original) {
    T copy{};
    FromValue(ToValue(original), copy);
    return copy;
}

// Text, or a plain value such as a number, a date or a vector.
template <class T>
inline constexpr bool IsSimpleType =
    std::same_as<T, std::string> || (std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);

// Text, a number or an enumeration, or an optional one.
template <class T>
inline constexpr bool IsSimple = std::same_as<T, std::string> || std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T>
inline constexpr bool IsSimple<std::optional<T>> = IsSimple<T>;

}  // namespace fx
