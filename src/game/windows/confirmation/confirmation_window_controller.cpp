/*
 * Fills a two-button question from its context and turns a tap or the back key into a single bool.
 * A setup, once stored, decides the texts, the colours and which side means yes; without one,
 * right is yes and left is no. Both inputs meet in Choose, which announces the answer on the setup
 * and then closes the window with it.
 */
#include "game/windows/confirmation/confirmation_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/world/skins/current_skin.h"

namespace game {
namespace {

// A colour whose flag is off is ignored, and the text keeps the one it has.
void ApplyColors(Text& text, const ColoredTermSelector& term) {
    if (term.UseColor) text.SetColor(term.Color);
    if (term.UseSecondaryColor) text.SetOutlineColor(term.SecondaryColor);
}

void ApplyTerm(Localize& label, const ColoredTermSelector& term) {
    label.SetTerm(term.Term);
    // The label's object must also carry a Text, because the component is dereferenced without a
    // test.
    ApplyColors(*label.GetComponent<Text>(), term);
}

}  // namespace

REGISTER_TYPE(ConfirmationWindowController);

void ConfirmationWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("TitleLocalize", TitleLocalize).Required("IconImage", IconImage).Required("MainText", MainText);
    f.Required("LeftButton", LeftButton).Required("LeftLocalize", LeftLocalize);
    f.Required("RightButton", RightButton).Required("RightLocalize", RightLocalize);
}

void ConfirmationWindowController::PrepareToOpenWindow(const Payload& context) {
    // Neither a missing context nor a plain text touches _setup, so in a fresh window Choose and
    // the back key fall back to their fixed sides.
    if (!context.HasValue()) return;
    if (const std::string* text = context.Find<std::string>()) return MainText->SetText(*text);
    _setup = context.As<std::shared_ptr<ConfirmationWindowSetup>>();
    ShowSetup();
}

void ConfirmationWindowController::ShowSetup() {
    SetSpriteOrHide(*IconImage, _setup->IconSprite);
    // So that the question moves up into its place.
    IconImage->Object().SetActive(IconImage->IsEnabled());
    ApplyTerm(*TitleLocalize, _setup->TitleTerm);
    // The question comes from a virtual method, so a derived setup can compose its text, while the
    // title and the buttons are set by term.
    MainText->SetText(_setup->GetLocalizedMainText());
    MainText->SetEnabled(true);
    ApplyColors(*MainText, _setup->MainTextTerm);
    SetUpButton(Position::Left, *LeftButton, *LeftLocalize);
    SetUpButton(Position::Right, *RightButton, *RightLocalize);
}

void ConfirmationWindowController::SetUpButton(Position side, Button& button, Localize& label) const {
    // Looks and visibility follow the answer, not the side: with YesButtonPosition at Left, the
    // left button takes the yes term and colours and the right one those of no.
    const bool isYes = side == _setup->YesButtonPosition;
    button.Object().SetActive(isYes ? _setup->YesEnabled : _setup->NoEnabled);
    button.TargetGraphic()->SetColor(isYes ? _setup->YesButtonColor : _setup->NoButtonColor);
    ApplyTerm(label, isYes ? _setup->YesTerm : _setup->NoTerm);
}

void ConfirmationWindowController::OnShow() {
    LeftButton->OnClick.Add(this, [this] { Choose(Position::Left); });
    RightButton->OnClick.Add(this, [this] { Choose(Position::Right); });
}

void ConfirmationWindowController::OnHide() {
    LeftButton->OnClick.RemoveAll(this);
    RightButton->OnClick.RemoveAll(this);
}

void ConfirmationWindowController::HandleBackKeyPress() {
    WindowControllerExtended::HandleBackKeyPress();
    Choose(_setup ? _setup->BackPressCall : Position::Left);
}

void ConfirmationWindowController::Choose(Position side) {
    // The back key also comes while the window moves, when an answer could not close it or has been given already.
    if (State() != WindowState::Opened) return;
    Sound::Play(CurrentSounds().ButtonClick);
    // With yes on the left, a tap on the left gives true.
    const bool answer = side == (_setup ? _setup->YesButtonPosition : Position::Right);
    if (_setup) _setup->SignalOnResultChosen.Dispatch(answer);
    CloseWindow(answer);
}

}  // namespace game
