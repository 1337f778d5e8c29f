/*
 * Names the screens and maps some of them to numbers and back, a number being the position in
 * ScreenIDStrings.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace game {

struct ScreenIDs {
    static constexpr const char* MAIN_SCREEN = "Main";
    static constexpr const char* TOWN_SCREEN = "Town";
};

// Screens by number.
struct ScreenUtils {
    static constexpr std::string_view Menu = ScreenIDs::MAIN_SCREEN;
    static constexpr std::string_view Undefined = "UNDEF";
    // Reordering this array changes the numbers: "Main" is 0 and "UNDEF" is 1.
    static constexpr std::array ScreenIDStrings{Menu, Undefined};

    static constexpr std::optional<std::string_view> ToStringID(int index) {
        if (index < 0 || index >= std::ssize(ScreenIDStrings)) return std::nullopt;
        return ScreenIDStrings[index];
    }

    // A screen without a number gets that of Undefined.
    static constexpr int ScreenIDToEnum(std::string_view id) {
        // "Town" is not in the array, so the function calls itself with "UNDEF" and returns 1.
        // Undefined must stay in the array, or that call would never end.
        const auto found = std::ranges::find(ScreenIDStrings, id);
        return found != ScreenIDStrings.end() ? static_cast<int>(found - ScreenIDStrings.begin())
                                              : ScreenIDToEnum(Undefined);
    }
};

}  // namespace game
