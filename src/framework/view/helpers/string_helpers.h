#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace framework {

// Case is ignored for ASCII letters only.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

inline bool Contains(std::string_view source, std::string_view text, StringComparison comparison) {
    const auto fold = [comparison](unsigned char character) {
        return comparison == StringComparison::OrdinalIgnoreCase ? std::tolower(character) : character;
    };
    return text.empty() || !std::ranges::search(source, text, {}, fold, fold).empty();
}

}  // namespace framework
