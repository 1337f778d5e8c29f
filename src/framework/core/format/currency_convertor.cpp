/*
 * Divides amounts from a million up by 1000 until they round to less than a million, then adds the
 * suffix for the number of divisions.
 */
#include "framework/core/format/currency_convertor.h"

#include <array>
#include <cmath>

#include "framework/core/format/format_helper.h"

namespace framework {
namespace {

constexpr double ShortenFrom = 1'000'000;

std::string Suffix(std::size_t thousands) {
    constexpr std::array shortNotation{"", "K", "M", "B", "T"};
    if (thousands < shortNotation.size()) return shortNotation[thousands];
    constexpr std::size_t letters = 26;
    const std::size_t index = thousands - shortNotation.size();
    // Five divisions give index 0 and "AA", 31 give index 26 and "BA". The largest double needs
    // about a hundred, so two letters are enough.
    return {static_cast<char>('A' + index / letters), static_cast<char>('A' + index % letters)};
}

}  // namespace

std::string CurrencyConvertor::Convert(double num) {
    if (!std::isfinite(num)) return "∞";

    // nearbyint rounds halves to the even neighbour.
    std::size_t thousands = 0;
    if (num >= ShortenFrom) {
        // The rounded value is tested, so 999,999,600 becomes "1,000M" and not "1,000,000K".
        do {
            num /= 1000;
            ++thousands;
        } while (std::nearbyint(num) >= ShortenFrom);
    }
    return FormatHelper::FormatLargeNumber(std::nearbyint(num)) + Suffix(thousands);
}

}  // namespace framework
