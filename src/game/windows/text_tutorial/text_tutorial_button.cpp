/*
 * Opens the text tutorial window on the root when clicked. The content set on this button travels
 * along as the window's context, so one window can serve many buttons with different explanations.
 */
#include "game/windows/text_tutorial/text_tutorial_button.h"

#include "engine/core/fields.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/text_tutorial/text_tutorial_window_controller.h"

namespace game {

REGISTER_TYPE(TextTutorialButton);

void TextTutorialButton::Describe(Fields& f) {
    SingleButtonViewBehaviour::Describe(f);
    f.Required("Content", _content);
}

void TextTutorialButton::OnButtonClicked() {
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::TextTutorial, TextTutorialWindowContext{_content});
}

}  // namespace game
