#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace framework {

class PayloadTypeError : public std::logic_error {
public:
    using logic_error::logic_error;
};

// A copy of any one value, or nothing: a window's context or result, a screen's parameter, a game event's argument.
// It is read back as exactly the type that went in; a string literal goes in as a std::string.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(const char* text) : _value(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<T, Payload>)
    Payload(T value) : _value(std::move(value)) {}

    bool HasValue() const { return _value.has_value(); }

    // Null if this holds nothing, or something else.
    template <class T>
    const T* Find() const {
        return std::any_cast<T>(&_value);
    }
    // Throws a PayloadTypeError in those cases.
    template <class T>
    const T& As() const {
        const T* value = Find<T>();
        if (!value) ThrowMismatch(typeid(T));
        return *value;
    }
    template <class T>
    T ValueOr(T fallback) const {
        const T* value = Find<T>();
        return value ? *value : fallback;
    }

private:
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any _value;
};

}  // namespace framework
