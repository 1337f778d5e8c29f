#pragma once

#include <concepts>
#include <string>

#include "engine/core/field.h"
#include "framework/core/numbers/scramble.h"

namespace framework {

// A double whose plain value stands neither in memory nor in a save: it is the sum of two scrambled parts.
class SDouble {
public:
    SDouble() = default;
    SDouble(double value) { SetValue(value); }
    // From the form that saves hold.
    SDouble(std::int64_t p1, std::int64_t p2, bool side);

    double Value() const;
    operator double() const { return Value(); }
    // Unlike an assignment, this keeps the side.
    void SetValue(double value);
    std::string ToString() const;
    void Dispose() { *this = SDouble(0, 0, _side); }

    std::int64_t P1() const { return static_cast<std::int64_t>(_first ^ scramble::StorageKey()); }
    std::int64_t P2() const { return static_cast<std::int64_t>(_second ^ scramble::StorageKey()); }
    // Which part takes the next plain amount: the first when set.
    bool Side() const { return _side; }

    // These change one part of this number, and answer a copy of it that is turned to its other side.
    SDouble Add(double amount);
    SDouble Subtract(double amount) { return Add(-amount); }
    // These work part by part.
    SDouble Add(const SDouble& other);
    SDouble Subtract(const SDouble& other);

private:
    std::uint64_t _first = scramble::Scramble(0);
    std::uint64_t _second = scramble::Scramble(0);
    bool _side = false;
};

// With an SDouble on the left the result is one too; with a plain number on the left it is a double.
// The operators are templates so that no plain number is ever converted to fit them.
template <std::same_as<SDouble> A, std::convertible_to<double> B>
SDouble operator+(A a, B b) {
    if constexpr (std::same_as<B, SDouble>) {
        return a.Value() + b.Value();
    } else {
        return a.Add(static_cast<double>(b));
    }
}
template <std::same_as<SDouble> A, std::convertible_to<double> B>
SDouble operator-(A a, B b) {
    return a.Value() - static_cast<double>(b);
}
template <std::same_as<SDouble> A, std::convertible_to<double> B>
SDouble operator*(A a, B b) {
    return a.Value() * static_cast<double>(b);
}
template <std::same_as<SDouble> A, std::convertible_to<double> B>
SDouble operator/(A a, B b) {
    return a.Value() / static_cast<double>(b);
}
SDouble& operator+=(SDouble& a, std::convertible_to<double> auto b) {
    return a = a + b;
}
SDouble& operator-=(SDouble& a, std::convertible_to<double> auto b) {
    return a = a - b;
}

}  // namespace framework

// Written as {"p1": .., "p2": .., "s": ..}. A plain number is read too, which is how content gives one.
template <>
struct engine::Codec<framework::SDouble> {
    static void Read(framework::SDouble& field, const Value& value, Reader& reader);
    static Value Write(const framework::SDouble& field, Writer&);
};
