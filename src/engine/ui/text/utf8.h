/*
 * Converts between UTF-8 and single code points, one character at a time.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Takes the first character off a non-empty UTF-8 text. A malformed byte reads as U+FFFD.
inline char32_t PopCharacter(std::string_view& utf8) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    // These are continuation bytes, leads of overlong pairs, or leads beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The unexpected byte stays in the text, so the next call reads it as a possible lead.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

inline void AppendCharacter(std::string& utf8, char32_t character) {
    const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes: the lead is 0xE0 | 0x2, and the loop adds 0x82 and 0xAC.
    utf8 += static_cast<char>(LeadMarks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace engine
