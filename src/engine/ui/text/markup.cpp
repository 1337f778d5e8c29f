/*
 * Turns UTF-8 text with colour and size tags into two arrays of equal length, one of characters
 * and one of their styles. At each '<' the parser offers the text up to the next '>' to a pair of
 * stacks, one for tints and one for scales. Whatever they refuse goes on as plain characters, and
 * each character kept takes the style on top of the stacks at that moment.
 */
#include "engine/ui/text/markup.h"

#include <charconv>
#include <cmath>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    // What follows the number decides its meaning: at font size 32, both "150%" and "48" give 1.5,
    // while "48px" gives nothing.
    const std::string_view unit(end, value.end());
    if (error != std::errc() || !std::isfinite(number) || number <= 0) return std::nullopt;
    if (unit == "%") return number / 100;
    if (unit.empty() && fontSize > 0) return number / fontSize;
    return std::nullopt;
}

// The tags that are open at a point of the text.
class OpenTags {
public:
    // False when `tag`, the text between the angle brackets, means nothing.
    bool Apply(std::string_view tag, float fontSize) {
        constexpr std::string_view ColorTag = "color=";
        constexpr std::string_view SizeTag = "size=";
        if (tag == "/color") return Close(_tints);
        if (tag == "/size") return Close(_scales);
        if (tag.starts_with(ColorTag)) return Open(_tints, Color::Parse(tag.substr(ColorTag.size())));
        if (tag.starts_with(SizeTag)) return Open(_scales, ParseScale(tag.substr(SizeTag.size()), fontSize));
        return false;
    }

    CharacterStyle Style() const {
        CharacterStyle style;
        if (!_tints.empty()) style.Tint = _tints.back();
        if (!_scales.empty()) style.Scale = _scales.back();
        return style;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    // Two stacks, so a colour tag and a size tag may close in either order.
    std::vector<Color> _tints;
    std::vector<float> _scales;
};

}  // namespace

void StyledText::Parse(std::string_view utf8, bool tags, float fontSize) {
    Characters.clear();
    Styles.clear();
    OpenTags open;
    while (!utf8.empty()) {
        if (tags && utf8.front() == '<') {
            const size_t close = utf8.find('>');
            // After a refusal only the '<' itself is consumed as a character, so in "<b<size=50%>"
            // the inner tag is still found.
            if (close != std::string_view::npos && open.Apply(utf8.substr(1, close - 1), fontSize)) {
                utf8.remove_prefix(close + 1);
                continue;
            }
        }
        const char32_t character = PopCharacter(utf8);
        if (character < U' ' && character != U'\n') continue;
        Characters.push_back(character);
        Styles.push_back(open.Style());
    }
}

}  // namespace engine
