#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/term.h"
#include "framework/prelude.h"

namespace engine {
class Fields;
class Text;
}  // namespace engine

namespace framework {

// A term that content chooses: {Term: UI/Yes}.
struct TermSelector {
    void Describe(Fields& f);
    // Parameters stay as they are written.
    std::string GetTranslation() const { return Term.Translate(); }

    engine::Term Term;
};

// A term that may bring the colours of its label with it.
struct ColoredTermSelector : TermSelector {
    ColoredTermSelector() = default;
    ColoredTermSelector(bool useColor, engine::Color color, bool useSecondaryColor, engine::Color secondaryColor)
        : UseColor(useColor), Color(color), UseSecondaryColor(useSecondaryColor), SecondaryColor(secondaryColor) {}

    void Describe(Fields& f);
    void UpdateColor(const Ref<Text>& label) const;

    bool UseColor = false;
    engine::Color Color;
    // For the outline.
    bool UseSecondaryColor = false;
    engine::Color SecondaryColor;
};

// A term and the colour to show it in.
struct ColoredLocalizedString {
    void Describe(Fields& f);

    Term LocalizedString;
    engine::Color Color;
};

}  // namespace framework
