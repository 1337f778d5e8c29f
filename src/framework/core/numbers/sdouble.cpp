/*
 * Keeps a double as two parts whose low 32 bits are scrambled, and sums them on reading. Plain
 * amounts go into one part, and the result is turned so that the next amount goes into the other.
 * Saves hold the same parts under the mask from the settings.
 */
#include "framework/core/numbers/sdouble.h"

#include <fmt/format.h>

#include <bit>

#include "engine/core/fields.h"

namespace framework {
namespace {

// Only the low half of a part is scrambled; the sign, the exponent and the upper mantissa stay as they are.
constexpr std::uint64_t HighHalf = 0xFFFFFFFF'00000000;

std::uint64_t ScramblePart(double part) {
    const auto bits = std::bit_cast<std::uint64_t>(part);
    return (bits & HighHalf) | scramble::Scramble(static_cast<std::uint32_t>(bits));
}

double UnscramblePart(std::uint64_t bits) {
    return std::bit_cast<double>((bits & HighHalf) | scramble::Unscramble(static_cast<std::uint32_t>(bits)));
}

void AddToPart(std::uint64_t& part, double amount) {
    part = ScramblePart(UnscramblePart(part) + amount);
}

}  // namespace

// The key has 32 bits, so the XOR changes only the low halves, the ones that are scrambled.
SDouble::SDouble(std::int64_t p1, std::int64_t p2, bool side)
    : _first(static_cast<std::uint64_t>(p1) ^ scramble::StorageKey()),
      _second(static_cast<std::uint64_t>(p2) ^ scramble::StorageKey()),
      _side(side) {}

double SDouble::Value() const {
    return UnscramblePart(_first) + UnscramblePart(_second);
}

void SDouble::SetValue(double value) {
    const double first = value * ProtectedNumberSettings::Current().SplitFraction;
    _first = ScramblePart(first);
    // Taking the remainder lets the parts add up to the value: with a fraction of 0.25, 10 splits
    // into 2.5 and 7.5.
    _second = ScramblePart(value - first);
}

std::string SDouble::ToString() const {
    return fmt::to_string(Value());
}

SDouble SDouble::Add(double amount) {
    AddToPart(_side ? _first : _second, amount);
    // Copied after the addition, so the copy has the new sum while this number keeps its side.
    // Starting from 5 and 5 with the side unset, assigning the result of adding 3 twice gives 5
    // and 8, then 8 and 8.
    SDouble turned = *this;
    turned._side = !_side;
    return turned;
}

SDouble SDouble::Add(const SDouble& other) {
    AddToPart(_first, UnscramblePart(other._first));
    AddToPart(_second, UnscramblePart(other._second));
    return *this;
}

SDouble SDouble::Subtract(const SDouble& other) {
    AddToPart(_first, -UnscramblePart(other._first));
    AddToPart(_second, -UnscramblePart(other._second));
    return *this;
}

}  // namespace framework

namespace engine {

using framework::SDouble;

void Codec<SDouble>::Read(SDouble& field, const Value& value, Reader& reader) {
    if (value.IsMap()) {
        field = SDouble(value["p1"].AsInteger(), value["p2"].AsInteger(), value["s"] == true);
        return;
    }
    double number = 0;
    Codec<double>::Read(number, value, reader);
    // Goes through the converting constructor, so the side starts unset.
    field = number;
}

Value Codec<SDouble>::Write(const SDouble& field, Writer&) {
    return Value::Map{{"p1", field.P1()}, {"p2", field.P2()}, {"s", field.Side()}};
}

}  // namespace engine
