/*
 * Writes a whole number into a text behind a prefix set in content, and offers that by name to
 * content.
 */
#include "game/hud/displays/value_display.h"

#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/text/text.h"

namespace game {

REGISTER_TYPE(ValueDisplay);

void ValueDisplay::Describe(Fields& f) {
    f.Required("AmountText", AmountText)("Prefix", _prefix);
}

void ValueDisplay::DescribeMethods(Methods& m) {
    m("UpdateAmountText", this, &ValueDisplay::UpdateAmountText);
}

void ValueDisplay::UpdateAmountText(int amount) {
    // Plain digits, without grouping: the prefix "x" and 1500 give "x1500".
    AmountText->SetText(_prefix + std::to_string(amount));
}

}  // namespace game
