/*
 * Gives a yes-or-no question its default colours and names its fields for Describe.
 */
#include "game/windows/confirmation/confirmation_window_setup.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

// Meant for the literals below: a text that does not parse has no value to take.
Color Hex(std::string_view text) {
    return Color::Parse(text).value();
}

}  // namespace

REGISTER_TYPE(ConfirmationWindowSetup);

// The title and the question have both colour flags off, so they keep the window's own colours
// until a caller turns a flag on; the button terms override both text and outline.
ConfirmationWindowSetup::ConfirmationWindowSetup()
    : TitleTerm(false, Color::White(), false, Color::Black()),
      MainTextTerm(false, Color::Black(), false, Hex("#cacacaff")),
      YesTerm(true, Hex("#325800ff"), true, Hex("#d7ff7cda")),
      YesButtonColor(Hex("#98e800ff")),
      NoTerm(true, Hex("#4f1500ff"), true, Hex("#ffaa7cda")),
      NoButtonColor(Hex("#ff6400ff")) {}

void ConfirmationWindowSetup::Describe(Fields& f) {
    f("TitleTerm", TitleTerm)("IconSprite", IconSprite)("MainTextTerm", MainTextTerm);
    f("YesButtonPosition", YesButtonPosition)("BackPressCall", BackPressCall);
    f("YesEnabled", YesEnabled)("YesTerm", YesTerm)("YesButtonColor", YesButtonColor);
    f("NoEnabled", NoEnabled)("NoTerm", NoTerm)("NoButtonColor", NoButtonColor);
}

}  // namespace game
