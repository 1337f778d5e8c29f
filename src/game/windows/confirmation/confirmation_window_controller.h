#pragma once

#include "game/hud/windows/window_controller_extended.h"
#include "game/windows/confirmation/confirmation_window_setup.h"

namespace engine {
class Button;
class Image;
class Localize;
}  // namespace engine

namespace game {

// Asks a yes-or-no question. Its context is a setup, or a plain text that replaces only the question.
class ConfirmationWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    void HandleBackKeyPress() override;

    Ref<Localize> TitleLocalize;
    Ref<Image> IconImage;
    Ref<Text> MainText;
    Ref<Button> LeftButton;
    Ref<Localize> LeftLocalize;
    Ref<Button> RightButton;
    Ref<Localize> RightLocalize;

private:
    using Position = ConfirmationWindowSetup::Position;

    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;

    void ShowSetup();
    void SetUpButton(Position side, Button& button, Localize& label) const;
    void Choose(Position side);

    std::shared_ptr<ConfirmationWindowSetup> _setup;
};

}  // namespace game
