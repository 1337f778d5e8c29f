/*
 * Joins the leading parts of a four-part version with dots behind a prefix.
 */
#include "framework/core/format/game_version.h"

#include <fmt/format.h>

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(GameVersion);

void GameVersion::Describe(Fields& f) {
    f("Major", Major)("Minor", Minor)("Revision", Revision)("Package", Package);
}

std::string GameVersion::GetString(int depth, std::string_view prefix, std::string_view zeros) const {
    const std::array parts{Major, Minor, Revision, Package};
    std::string text(prefix);
    // A depth of 0 or less gives the prefix alone, and one above 4 gives all four parts.
    for (std::size_t i = 0; i < parts.size() && std::cmp_less(i, depth); ++i) {
        if (i > 0) text += '.';
        // With zeros "003", 1.2.5 becomes "1.2.005". Parts past the end of zeros are not padded.
        WriteVersion(text, parts[i], i < zeros.size() ? zeros[i] - '0' : 0);
    }
    return text;
}

void GameVersion::WriteVersion(std::string& builder, int version, int fillZeros) {
    builder += fmt::format("{:0{}}", version, std::max(fillZeros, 1));
}

}  // namespace framework
