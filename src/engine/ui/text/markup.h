#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> Tint;  // In place of the label's colour.
    float Scale = 1;            // Times the label's font size.
};

// A text as the player reads it: tags taken out, with one style for each character.
struct StyledText {
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;

    // Understands <color=#ffc928>, <size=150%> and <size=48> (which `fontSize` turns into a scale) with their closing
    // tags, nested at will. Anything else in angle brackets is ordinary text, as is everything when `tags` is off.
    void Parse(std::string_view utf8, bool tags, float fontSize);
};

}  // namespace engine
