#pragma once

#include <concepts>
#include <string>

#include "engine/core/field.h"
#include "framework/core/numbers/scramble.h"

namespace framework {

// An int whose plain value stands neither in memory nor in a save. Its arithmetic wraps on overflow.
class SInt {
public:
    constexpr SInt() = default;
    // Keeps the low 32 bits.
    constexpr SInt(std::integral auto value) : _bits(scramble::Scramble(static_cast<std::uint32_t>(value))) {}
    static SInt FromShuffledValue(std::int32_t stored);

    constexpr int Value() const { return static_cast<int>(scramble::Unscramble(_bits)); }
    constexpr operator int() const { return Value(); }
    // The form that saves hold.
    std::int32_t ShuffledValue() const { return static_cast<std::int32_t>(_bits ^ scramble::StorageKey()); }
    std::string ToString() const { return std::to_string(Value()); }
    void Dispose() { *this = FromShuffledValue(0); }

    constexpr SInt& operator+=(SInt other) { return *this = Wide() + other.Wide(); }
    constexpr SInt& operator-=(SInt other) { return *this = Wide() - other.Wide(); }
    constexpr SInt& operator*=(SInt other) { return *this = Wide() * other.Wide(); }
    // Throws std::domain_error on a division by zero.
    SInt& operator/=(SInt other);
    constexpr SInt& operator++() { return *this += 1; }
    constexpr SInt operator++(int) { return std::exchange(*this, Wide() + 1); }

private:
    constexpr std::int64_t Wide() const { return Value(); }

    std::uint32_t _bits = scramble::Scramble(0);
};

// Two SInts, or one and an int. With any other number an SInt counts as a plain int.
template <class A, class B>
concept SIntOperands = (std::same_as<A, SInt> && (std::same_as<B, SInt> || std::same_as<B, int>)) ||
                       (std::same_as<A, int> && std::same_as<B, SInt>);

template <class A, SIntOperands<A> B>
constexpr SInt operator+(A a, B b) {
    return SInt(a) += b;
}
template <class A, SIntOperands<A> B>
constexpr SInt operator-(A a, B b) {
    return SInt(a) -= b;
}
template <class A, SIntOperands<A> B>
constexpr SInt operator*(A a, B b) {
    return SInt(a) *= b;
}
template <class A, SIntOperands<A> B>
SInt operator/(A a, B b) {
    return SInt(a) /= b;
}

}  // namespace framework

// Written as {"v": scrambled}. A plain number is read too, which is how content gives one.
template <>
struct engine::Codec<framework::SInt> {
    static void Read(framework::SInt& field, const Value& value, Reader& reader);
    static Value Write(framework::SInt field, Writer&);
};
