/*
 * Turns hexadecimal colour text into four float channels, so "#FF8000" becomes 1, about 0.502, 0
 * and 1.
 */
#include "framework/core/math/color_helper.h"

#include <charconv>
#include <stdexcept>

namespace framework {

Color ColorHelper::ConvertStringToColor(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, '#');
    // Has to come before the channel reads, which take the first six characters without a bounds
    // check.
    if (digits.size() < 6) throw std::out_of_range("[ColorHelper] '" + digits + "' is too short for a colour");

    const auto channel = [&](int index) {
        const char* first = digits.data() + index * 2;
        unsigned byte = 0;
        // Parsing stops early at "1G", so the end pointer is compared too.
        if (std::from_chars(first, first + 2, byte, 16).ptr != first + 2) {
            throw std::invalid_argument("[ColorHelper] '" + digits + "' is not hexadecimal");
        }
        return static_cast<float>(byte) * OneOver255;
    };
    return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

}  // namespace framework
