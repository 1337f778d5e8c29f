/*
 * Picks numbers, prices and punctuation out of text, writes numbers for display and hashes text.
 * Digits, commas and dots are looked for byte by byte, which works in UTF-8 because no byte of a
 * longer character equals an ASCII one. Punctuation and the UTF-16 hash need whole characters,
 * which PopCharacter takes off the front.
 */
#include "fx/helpers/string_helper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/cipher.h"
#include "engine/ui/text/utf8.h"

namespace fx::StringHelper {
namespace {

using engine::PopCharacter;

constexpr std::string_view Digits = "0123456789";

template <class Number>
Number FirstDigitsAs(std::string_view text) {
    // Without a digit the search gives npos, which the minimum turns into the end of the text.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    text = text.substr(0, text.find_first_not_of(Digits));
    Number number = 0;
    // Leaves the 0 in place when there are no digits or too many for the type.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool IsInAmount(char letter) {
    return letter == ',' || letter == '.' || Digits.find(letter) != std::string_view::npos;
}

// Of the Latin, Cyrillic and East Asian scripts. Currency and mathematical signs are not punctuation.
bool IsPunctuation(char32_t character) {
    constexpr std::u32string_view marks = U"!\"#%&'()*,-./:;?@[\\]_{}¡§«¶·»¿、。〈〉《》「」『』！（），：；？";
    return marks.find(character) != std::u32string_view::npos || (character >= U'‐' && character <= U'‧');
}

// Where the leading run of punctuation ends and the trailing one begins, in bytes.
std::pair<std::size_t, std::size_t> PunctuationBounds(std::string_view text) {
    // (Hi!) gives 1 and 3. Text of punctuation alone keeps these starting values, so it counts
    // whole as both the leading and the trailing run.
    std::size_t leadingEnd = text.size();
    std::size_t trailingStart = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        if (IsPunctuation(PopCharacter(rest))) continue;
        leadingEnd = std::min(leadingEnd, offset);
        trailingStart = text.size() - rest.size();
    }
    return {leadingEnd, trailingStart};
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        // Beyond 0xFFFF a character takes two units: 0x1F600 becomes 0xD83D and 0xDE00.
        if (character > 0xFFFF) units += static_cast<char16_t>(0xD7C0 + (character >> 10));
        units += static_cast<char16_t>(character > 0xFFFF ? 0xDC00 + (character & 0x3FF) : character);
    }
    return units;
}

std::string WithThousandsSeparators(double number) {
    std::string text = fmt::format("{:.0f}", std::abs(std::round(number)));
    // Works from the right, so that the places still to come stay valid: 1234567 gets its commas
    // at 4 and then at 1.
    for (auto place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(text.begin() + place, ',');
    // The sign comes from the rounded number, so that -0.4 gives 0, and is added last, so that no
    // comma can follow it.
    return std::round(number) < 0 ? '-' + text : text;
}

}  // namespace

int ExtractNumber(std::string_view text) {
    return FirstDigitsAs<int>(text);
}

float ExtractDecimalNumber(std::string_view text) {
    return FirstDigitsAs<float>(text);
}

std::string GetPriceStringFromMarketPriceAndCurrency(std::string_view price) {
    std::string amount;
    std::ranges::copy_if(price, std::back_inserter(amount), IsInAmount);
    return amount;
}

std::string GetCurrencySymbol(std::string_view price) {
    std::string symbol(price);
    std::erase_if(symbol, [](char letter) { return letter == ' ' || IsInAmount(letter); });
    return symbol;
}

bool IsCurrencyLeading(std::string_view price) {
    const std::size_t first = price.find_first_not_of(" ,.");
    return first != std::string_view::npos && !IsInAmount(price[first]);
}

std::string TrimParenthesisText(std::string_view text) {
    std::string trimmed(text);
    // The search goes on from where the removed part began, since the text behind it has moved
    // there. An unclosed parenthesis stays, with all that follows.
    for (std::size_t open = trimmed.find('('); open != std::string::npos; open = trimmed.find('(', open)) {
        const std::size_t close = trimmed.find(')', open);
        if (close == std::string::npos) break;
        trimmed.erase(open, close + 1 - open);
    }
    return trimmed;
}

std::string AddOrdinal(int number) {
    if (number <= 0) return std::to_string(number);
    constexpr std::string_view endings[] = {"th", "st", "nd", "rd"};
    // A tens digit of 1 makes 11 to 13 regular, and 111 too.
    const bool isRegular = number % 100 / 10 == 1 || number % 10 > 3;
    return fmt::format("{}{}", number, endings[isRegular ? 0 : number % 10]);
}

std::string FormatNumberToShortString(double number) {
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
        // Rounds to tenths of the unit: 1260 / 100 is 12.6, which rounds to 13 and gives 1.3K.
        // Negative numbers reach no unit and are written in full.
        if (number >= unit) return fmt::format("{}{}", std::round(number / (unit / 10)) / 10, suffix);
    }
    return WithThousandsSeparators(number);
}

std::string TrimPunctuation(std::string_view text) {
    const auto [start, end] = PunctuationBounds(text);
    return std::string(start < end ? text.substr(start, end - start) : "");
}

std::string GetStartingPunctuations(std::string_view text) {
    return std::string(text.substr(0, PunctuationBounds(text).first));
}

std::string GetEndingPunctuations(std::string_view text) {
    return std::string(text.substr(PunctuationBounds(text).second));
}

std::int32_t GetDeterministicHashCode(std::string_view text) {
    constexpr std::uint32_t seed = (5381u << 16) + 5381u;
    std::uint32_t halves[] = {seed, seed};
    // Units go into the two halves by turns, each step multiplying by 33 before the exclusive or.
    // The arithmetic is unsigned, so overflow wraps around instead of being undefined.
    for (std::size_t index = 0; const char16_t unit : ToUtf16(text)) {
        std::uint32_t& half = halves[index++ % 2];
        half = ((half << 5) + half) ^ unit;
    }
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941u);
}

std::string GetStringSha256Hash(std::string_view text) {
    if (text.empty()) return {};
    std::string digest = engine::cipher::Sha256Hex(text);
    for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
    return digest;
}

}  // namespace fx::StringHelper
