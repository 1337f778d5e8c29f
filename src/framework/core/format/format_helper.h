#pragma once

#include <concepts>
#include <string>

namespace framework {

// Digit grouping for the numbers shown to the player.
class FormatHelper {
public:
    // 1234567 gives "1,234,567". A sign and a fraction stay outside the groups.
    static std::string FormatLargeNumber(double value);
    static std::string FormatLargeNumber(float value);
    static std::string FormatLargeNumber(std::integral auto value) { return GroupDigits(std::to_string(value)); }

private:
    static std::string GroupDigits(std::string number);
};

}  // namespace framework
