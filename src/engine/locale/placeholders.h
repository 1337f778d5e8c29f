#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/locale/term.h"

namespace engine {

// A placeholder is a name of letters, digits and underscores in braces: "Level {PARAM1}".
std::set<std::string> PlaceholderNames(std::string_view text);

// Values go in as they stand: braces within them are not looked at again.
std::string FillPlaceholders(std::string_view text, const TermParameters& parameters);

}  // namespace engine
