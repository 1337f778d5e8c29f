#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class InputField;
}

namespace game {

// While it is enabled, drops the typed characters that a name may not contain.
class PlayerNameValidator : public Component {
public:
    void Describe(Fields& f) override;

    Ref<engine::InputField> InputField;
    // Of any alphabet.
    bool AllowLetters = true;
    bool AllowNumbers = true;
    // Each character of this text.
    std::string AdditionalAllowedChars;

private:
    void OnEnable() override;
    void OnDisable() override;
    char32_t Validate(char32_t typed) const;
};

}  // namespace game
