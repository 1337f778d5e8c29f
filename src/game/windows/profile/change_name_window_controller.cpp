/*
 * Closes with the typed name, or with an empty string when the player cancels. The payload picks
 * between two modes: a given sprite is shown as it is, with no avatar to choose, while otherwise
 * the current avatar is remembered so that cancelling can restore it. Submitting leaves the chosen
 * avatar in place.
 */
#include "game/windows/profile/change_name_window_controller.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text/utf8.h"
#include "framework/view/helpers/object_helpers.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/world/skins/element_switchers.h"

namespace game {
namespace {

// Counts characters, not bytes: three two-byte letters give 3, not 6. The view is a copy, so the
// caller's text stays whole.
int CountCharacters(std::string_view utf8) {
    int count = 0;
    for (; !utf8.empty(); ++count) PopCharacter(utf8);
    return count;
}

}  // namespace

REGISTER_TYPE(ChangeNameWindowController);

void ChangeNameWindowController::Describe(Fields& f) {
    BaseWindowController::Describe(f);
    f.Required("ButtonSubmit", _buttonSubmit).Required("ButtonClose", _buttonClose).Required("NameInput", _nameInput);
    f("ErrorNameTooShort", _errorNameTooShort)("ErrorNameTaken", _errorNameTaken);
    f.Required("AvatarImage", _avatarImage)("AvatarSelectButtons", _avatarSelectButtons);
}

void ChangeNameWindowController::Check() const {
    // PrepareToOpenWindow uses this component without testing for it.
    Require(bool(_avatarImage->GetComponent<GameModeSpriteSwitcher>()), "AvatarImage needs a GameModeSpriteSwitcher");
}

void ChangeNameWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto picture = context.ValueOr(std::shared_ptr<Sprite>());
    _avatarImage->GetComponent<GameModeSpriteSwitcher>()->SetEnabled(!picture);
    if (picture) _avatarImage->SetSprite(picture);
    SetActive(_avatarSelectButtons, !picture);
    // Left empty when a picture is given, which makes RestoreAvatar do nothing.
    _previousAvatar = picture ? std::nullopt : std::optional(GlobalData::AppData()->AvatarType());
    // Null matches neither message, so both are hidden and none is left over from the last
    // opening.
    ShowError(nullptr);
}

void ChangeNameWindowController::OnShow() {
    _buttonSubmit->OnClick.Add(this, &ChangeNameWindowController::Submit);
    _nameInput->OnSubmit.Add(this, &ChangeNameWindowController::Submit);
    _buttonClose->OnClick.Add(this, &ChangeNameWindowController::Cancel);
}

void ChangeNameWindowController::OnHide() {
    _buttonSubmit->OnClick.RemoveAll(this);
    _nameInput->OnSubmit.RemoveAll(this);
    _buttonClose->OnClick.RemoveAll(this);
}

void ChangeNameWindowController::Submit() {
    // Two characters bring up the error and keep the window open; three are enough.
    if (CountCharacters(_nameInput->GetText()) < ShortestName) return ShowError(_errorNameTooShort);
    CloseWindow(_nameInput->GetText());
}

void ChangeNameWindowController::Cancel() {
    RestoreAvatar();
    // Submit cannot produce an empty result, so the opener can take one as a cancel.
    CloseWindow("");
}

void ChangeNameWindowController::HandleBackKeyPress() {
    // A window that is leaving has had its answer.
    if (State() != WindowState::Closing) RestoreAvatar();
    BaseWindowController::HandleBackKeyPress();
}

void ChangeNameWindowController::RestoreAvatar() const {
    if (_previousAvatar) GlobalData::AppData()->SetAvatarType(*_previousAvatar);
}

void ChangeNameWindowController::ShowError(const Ref<SceneObject>& message) const {
    for (const Ref<SceneObject>& error : {_errorNameTooShort, _errorNameTaken}) {
        // Describe does not require the messages, so either may be missing.
        if (error) error->SetActive(error == message);
    }
}

}  // namespace game
