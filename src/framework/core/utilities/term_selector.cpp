/*
 * Names the fields through which content sets terms and their colours, and lets a selector put its
 * colours on a label.
 */
#include "framework/core/utilities/term_selector.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"

namespace framework {

void TermSelector::Describe(Fields& f) {
    f("Term", Term);
}

void ColoredTermSelector::Describe(Fields& f) {
    TermSelector::Describe(f);
    f("UseColor", UseColor)("Color", Color)("UseSecondaryColor", UseSecondaryColor)("SecondaryColor", SecondaryColor);
}

// A colour whose flag is off leaves the label's present one alone; a missing label is skipped.
void ColoredTermSelector::UpdateColor(const Ref<Text>& label) const {
    if (!label) return;
    if (UseColor) label->SetColor(Color);
    if (UseSecondaryColor) label->SetOutlineColor(SecondaryColor);
}

void ColoredLocalizedString::Describe(Fields& f) {
    f("LocalizedString", LocalizedString)("Color", Color);
}

}  // namespace framework
