/*
 * Hashes bytes and changes the case of UTF-8 text with fixed arithmetic, without asking the
 * locale. The three case functions share ChangeCase, which edits a copy in place; a changed letter
 * keeps its byte length, so the result is as long as the input.
 */
#include "engine/core/stable_text.h"

namespace engine {

std::uint32_t StableHash(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xc3 would otherwise be widened with its sign and
        // flip the upper 24 bits too.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

namespace {

constexpr unsigned char Latin1Lead = 0xc3;

// Changes the case of the first `count` characters of `text`.
std::string ChangeCase(std::string_view text, bool upper, std::size_t count = std::string_view::npos) {
    std::string result(text);
    std::size_t changed = 0;
    // Counts characters visited, not letters changed: with a count of 1, "1A" stays "1A".
    for (std::size_t i = 0; i < result.size() && changed < count; ++changed) {
        auto& c = reinterpret_cast<unsigned char&>(result[i]);
        if (c < 0x80) {
            if (upper && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
            if (!upper && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
            ++i;
            continue;
        }
        // U+00C0-U+00FF are 0xc3 followed by 0x80-0xbf; the lower-case letters lie 0x20 above the upper ones.
        if (c == Latin1Lead && i + 1 < result.size()) {
            auto& next = reinterpret_cast<unsigned char&>(result[i + 1]);
            const bool isUpper = next >= 0x80 && next <= 0x9e && next != 0x97;
            const bool isLower = next >= 0xa0 && next <= 0xbe && next != 0xb7;
            // For example é, 0xc3 0xa9, becomes É, 0xc3 0x89. The byte 0xbf, ÿ, is left out
            // because its upper case, U+0178, lies outside this block.
            if (upper && isLower) next = static_cast<unsigned char>(next - 0x20);
            if (!upper && isUpper) next = static_cast<unsigned char>(next + 0x20);
        }
        // Skip the rest of the character.
        ++i;
        while (i < result.size() && (static_cast<unsigned char>(result[i]) & 0xc0) == 0x80) ++i;
    }
    return result;
}

}  // namespace

std::string ToUpperFixed(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLowerFixed(std::string_view text) {
    return ChangeCase(text, false);
}

std::string LowerFirstFixed(std::string_view text) {
    return ChangeCase(text, false, 1);
}

}  // namespace engine
