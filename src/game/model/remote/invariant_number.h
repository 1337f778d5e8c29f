#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers written by people, read the same way on every device: "." is the decimal point and "," groups digits.
// White space, a sign in front or behind, parentheses for a negative number, an exponent and the generic currency
// sign are all accepted. Text that is no number throws std::invalid_argument; a number that the type cannot hold
// (a fraction, for the integers) throws std::out_of_range.
namespace game::InvariantNumber {

double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
std::int64_t ParseLong(std::string_view text);
int ParseInt(std::string_view text);

// Nothing in place of an error.
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace game::InvariantNumber
