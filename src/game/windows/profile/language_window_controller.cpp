/*
 * Moves a marker onto the button of the current language, once when the window has opened and
 * again at each language change heard between OnShow and OnHide. The buttons do the switching, so
 * nothing here sets the language.
 */
#include "game/windows/profile/language_window_controller.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/locale/localization.h"
#include "engine/locale/set_language.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_TYPE(LanguageWindowController);

void LanguageWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("Languages", _languages).Required("Selection", _selection);
}

void LanguageWindowController::Check() const {
    Require(_languages.size() == Localization::Languages().size(), "every language needs a button");
}

void LanguageWindowController::PrepareToOpenWindow(const Payload&) {
    // Hidden until OnWindowOpened places it, or it would show at its old spot during the opening.
    _selection->Object().SetActive(false);
}

void LanguageWindowController::OnWindowOpened() {
    _selection->Object().SetActive(true);
    UpdateSelection();
}

void LanguageWindowController::OnShow() {
    Localization::OnLanguageChanged.Add(this, &LanguageWindowController::UpdateSelection);
}

void LanguageWindowController::OnHide() {
    Localization::OnLanguageChanged.RemoveAll(this);
}

void LanguageWindowController::UpdateSelection() {
    const auto current = std::ranges::find_if(_languages, [](const Ref<SetLanguage>& button) {
        return button->LanguageCode() == Localization::CurrentLanguage().Code;
    });
    // The position is copied, not followed, so it has to be read once the buttons are in place.
    // Without a matching button the marker stays where it was.
    if (current != _languages.end()) _selection->SetPosition((*current)->GetTransform().Position());
}

}  // namespace game
