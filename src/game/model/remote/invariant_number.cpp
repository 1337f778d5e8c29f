/*
 * Turns hand-written numbers into floating-point and integer values. Normalize strips white space,
 * the currency sign, the sign and the grouping commas, and leaves a plain string for from_chars,
 * which does not depend on the locale. The parsers then require that the whole string was used,
 * and tell text that is no number from a number that does not fit.
 */
#include "game/model/remote/invariant_number.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace game::InvariantNumber {
namespace {

constexpr std::string_view CurrencySign = "\u00a4";

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

[[noreturn]] void ThrowOutOfRange(std::string_view text) {
    throw std::out_of_range(fmt::format("'{}' is out of range", text));
}

bool IsWhiteSpace(char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

void Trim(std::string_view& text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
}

// Takes a mark off either end of the text.
bool TakeMark(std::string_view& text, std::string_view mark) {
    if (text.starts_with(mark)) {
        text.remove_prefix(mark.size());
    } else if (text.ends_with(mark)) {
        text.remove_suffix(mark.size());
    } else {
        return false;
    }
    Trim(text);
    return true;
}

// Takes the sign off the text, in whichever style it is written, and tells whether it is a minus.
bool TakeSign(std::string_view& text) {
    // Parentheses count only as a pair: "(5)" gives 5 and a minus, while "(5" keeps its bracket
    // and is refused by Normalize.
    if (text.starts_with('(') && text.ends_with(')')) return TakeMark(text, "(") && TakeMark(text, ")");
    if (TakeMark(text, "+")) return false;
    return TakeMark(text, "-");
}

// The number in the plain form that from_chars reads.
std::string Normalize(std::string_view text) {
    std::string_view rest = text;
    Trim(rest);
    const bool hadCurrencySign = TakeMark(rest, CurrencySign);
    const bool negative = TakeSign(rest);
    // The currency sign may come before or after the sign, so it is looked for again once the
    // minus of a text like "-¤5" is gone.
    if (!hadCurrencySign) TakeMark(rest, CurrencySign);
    // from_chars would also read "inf", "nan" or the "-5" left over from "+-5", so the first
    // character has to be a digit or a point.
    if (rest.empty() || !(std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
        ThrowNotANumber(text);
    }

    // Commas are dropped only ahead of the point or exponent: "1,234.5" becomes "1234.5", but
    // "1.2,3" keeps its comma and is refused.
    const std::string_view whole = rest.substr(0, rest.find_first_of(".eE"));
    std::string plain(whole);
    std::erase(plain, ',');
    plain += rest.substr(whole.size());
    return negative ? "-" + plain : plain;
}

template <class Real>
Real ParseReal(std::string_view text) {
    const std::string plain = Normalize(text);
    const char* end = plain.data() + plain.size();
    Real value = 0;
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // A number that is too large, such as "1e999", is still consumed to its end, so it passes this
    // test and is reported as out of range by the next.
    if (stop != end) ThrowNotANumber(text);
    if (error != std::errc()) ThrowOutOfRange(text);
    return value;
}

template <class Integer>
Integer ParseInteger(std::string_view text) {
    // Plain digits are read exactly; only a point or an exponent goes through a double.
    const std::string plain = Normalize(text);
    const char* end = plain.data() + plain.size();
    Integer value = 0;
    // "12" is used up here, while "1.5e3" stops at the point and goes on to the double, which
    // yields 1500.
    if (const auto [stop, error] = std::from_chars(plain.data(), end, value); stop == end) {
        if (error != std::errc()) ThrowOutOfRange(text);
        return value;
    }

    const double real = ParseReal<double>(text);
    const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // The upper bound is the negated minimum, exclusive, because it is exact as a double; the
    // 64-bit maximum would round up to it. For int, 2147483648 itself is refused.
    if (real != std::trunc(real) || real < lowest || real >= -lowest) ThrowOutOfRange(text);
    return static_cast<Integer>(real);
}

}  // namespace

double ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

float ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::int64_t ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

int ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    try {
        return ParseFloat(text);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

}  // namespace game::InvariantNumber
