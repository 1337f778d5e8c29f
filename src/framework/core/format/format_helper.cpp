/*
 * Writes a number as plain decimal text and puts commas between its groups of three digits.
 */
#include "framework/core/format/format_helper.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace framework {
namespace {

// The shortest exact text without an exponent.
std::string PlainText(std::floating_point auto value) {
    if (value == 0) return "0";  // Negative zero too.
    // Large enough for both extremes: the largest double has 309 digits, and the tiniest ones need
    // fewer than 350 characters.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string FormatHelper::FormatLargeNumber(double value) {
    return GroupDigits(PlainText(value));
}

std::string FormatHelper::FormatLargeNumber(float value) {
    // Not widened to double, which would turn 0.1f into 0.10000000149011612.
    return GroupDigits(PlainText(value));
}

std::string FormatHelper::GroupDigits(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Without a point, find gives npos and min makes that the length.
    std::size_t groupEnd = std::min(number.find('.'), number.size());
    // Works from the right. "-123456" gets its comma at position 4 and the loop ends there, so
    // none follows the sign.
    while (groupEnd > firstDigit + 3) {
        groupEnd -= 3;
        number.insert(groupEnd, 1, ',');
    }
    return number;
}

}  // namespace framework
