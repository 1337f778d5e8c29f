/*
 * Converts protected ints between the form in memory and the one in saves, and holds the checked
 * division.
 */
#include "framework/core/numbers/sint.h"

#include "engine/core/fields.h"

namespace framework {

SInt SInt::FromShuffledValue(std::int32_t stored) {
    // The XOR swaps the stored mask for the memory one that Unscramble expects; the constructor
    // then scrambles the plain result again.
    return scramble::Unscramble(static_cast<std::uint32_t>(stored) ^ scramble::StorageKey());
}

SInt& SInt::operator/=(SInt other) {
    if (other.Value() == 0) throw std::domain_error("[SInt] Division by zero");
    // In 64 bits the lowest int divided by -1 does not overflow; keeping the low 32 bits wraps it
    // back to the lowest int.
    return *this = Wide() / other.Wide();
}

}  // namespace framework

namespace engine {

using framework::SInt;

void Codec<SInt>::Read(SInt& field, const Value& value, Reader& reader) {
    std::int32_t number = 0;
    Codec<std::int32_t>::Read(number, value.IsMap() ? value["v"] : value, reader);
    field = value.IsMap() ? SInt::FromShuffledValue(number) : SInt(number);
}

Value Codec<SInt>::Write(SInt field, Writer&) {
    return Value::Map{{"v", field.ShuffledValue()}};
}

}  // namespace engine
