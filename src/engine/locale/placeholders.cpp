/*
 * Finds placeholders in a text and swaps them for parameter values. LeadingName decides what
 * counts as one at the current position, and both public functions walk the text with it, so they
 * agree on the syntax.
 */
#include "engine/locale/placeholders.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

// The name of the placeholder that `text` begins with; empty if it begins with none.
std::string_view LeadingName(std::string_view text) {
    if (!text.starts_with('{')) return {};
    const auto end = std::find_if_not(text.begin() + 1, text.end(), IsNameCharacter);
    if (end == text.end() || *end != '}') return {};
    return {text.begin() + 1, end};
}

}  // namespace

std::set<std::string> PlaceholderNames(std::string_view text) {
    std::set<std::string> names;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const std::string_view name = LeadingName(text); !name.empty()) names.emplace(name);
    }
    return names;
}

std::string FillPlaceholders(std::string_view text, const TermParameters& parameters) {
    std::string filled;
    filled.reserve(text.size());
    while (!text.empty()) {
        const std::string_view name = LeadingName(text);
        const auto parameter = name.empty() ? parameters.end() : parameters.find(name);
        if (parameter != parameters.end()) {
            filled += parameter->second;
            // The name and its two braces: for "{N} left" with N = "3", "3" is added and three
            // characters are dropped, leaving " left". A name without a value takes the other
            // branch and is copied as written.
            text.remove_prefix(name.size() + 2);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

}  // namespace engine
