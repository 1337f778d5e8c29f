#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/locale/term.h"
#include "engine/scene/component.h"

namespace engine {

// Keeps the Text on its object showing a term in the current language. While it is disabled, or has no term, the
// label is free to show something else.
class Localize : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;
    void OnFieldsChanged() override { Refresh(); }

    const Term& GetTerm() const { return _term; }
    void SetTerm(Term term);

    // Parameters stay set when the term or the language changes.
    void SetParameter(std::string_view name, std::string value);
    void SetParameter(std::string_view name, std::integral auto value) { SetParameter(name, std::to_string(value)); }
    void ClearParameters();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Term _term;
    TermParameters _parameters;
};

class Text;

// Shows a value in a text: as PARAM1 of the term of the text's own Localize, which then says what the value counts, or
// else as it stands.
void ShowValue(Text& text, const std::string& value);

}  // namespace engine
