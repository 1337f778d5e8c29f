/*
 * Filters what is typed into an input field, one character at a time: while the component is
 * enabled the field calls Validate, which returns the character to keep it or 0 to drop it.
 */
#include "game/hud/widgets/player_name_validator.h"

#include <locale>

#include "engine/core/fields.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/utf8.h"

namespace game {
namespace {

bool IsOfClass(char32_t character, std::ctype_base::mask characterClass) {
    // The process's own locale may know nothing beyond ASCII.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode).is(characterClass, static_cast<wchar_t>(character));
}

bool Contains(std::string_view utf8, char32_t character) {
    // PopCharacter shortens this by-value view, so the loop ends and the caller's text stays
    // whole.
    while (!utf8.empty()) {
        if (PopCharacter(utf8) == character) return true;
    }
    return false;
}

}  // namespace

REGISTER_TYPE(PlayerNameValidator);

void PlayerNameValidator::Describe(Fields& f) {
    f.Required("InputField", InputField);
    f("AllowLetters", AllowLetters)("AllowNumbers", AllowNumbers)("AdditionalAllowedChars", AdditionalAllowedChars);
}

void PlayerNameValidator::OnEnable() {
    InputField->Validator = {this, &PlayerNameValidator::Validate};
}

void PlayerNameValidator::OnDisable() {
    // The reference may be empty by now, unlike in OnEnable.
    if (InputField) InputField->Validator = nullptr;
}

// With letters and numbers off and "-_" as the additional characters, 'a' gives 0 and '-' comes
// back unchanged.
char32_t PlayerNameValidator::Validate(char32_t typed) const {
    const bool isAllowed = (AllowLetters && IsOfClass(typed, std::ctype_base::alpha)) ||
                           (AllowNumbers && IsOfClass(typed, std::ctype_base::digit)) ||
                           Contains(AdditionalAllowedChars, typed);
    return isAllowed ? typed : 0;
}

}  // namespace game
