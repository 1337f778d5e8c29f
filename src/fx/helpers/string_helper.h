#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>

// Small operations on UTF-8 text.
namespace fx::StringHelper {

// The first run of digits, without any sign or fraction; 0 if there is none, or if it does not fit.
int ExtractNumber(std::string_view text);
float ExtractDecimalNumber(std::string_view text);

// Fills "{0}", "{1}" and so on.
std::string Format(std::string_view pattern, const auto&... arguments) {
    return fmt::vformat(pattern, fmt::make_format_args(arguments...));
}

// The parts of a store's price text, such as "1,99 €".
std::string GetPriceStringFromMarketPriceAndCurrency(std::string_view price);
std::string GetCurrencySymbol(std::string_view price);
bool IsCurrencyLeading(std::string_view price);

// Removes everything in parentheses, and them too.
std::string TrimParenthesisText(std::string_view text);
// "1st", "12th", "23rd".
std::string AddOrdinal(int number);
// "999", "1.5K", "2M", "3.1B".
std::string FormatNumberToShortString(double number);

std::string TrimPunctuation(std::string_view text);
std::string GetStartingPunctuations(std::string_view text);
std::string GetEndingPunctuations(std::string_view text);

// The same in every run and on every machine.
std::int32_t GetDeterministicHashCode(std::string_view text);
// In upper-case hexadecimal; empty for an empty text.
std::string GetStringSha256Hash(std::string_view text);

}  // namespace fx::StringHelper
