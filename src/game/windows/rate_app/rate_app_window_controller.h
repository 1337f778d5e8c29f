#pragma once

#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Button;
}

namespace game {

// Asks for a rating in the store, and closes with true if the player goes there. The rate box pays the reward.
class RateAppWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Rate();
    void Finish(bool rated);

    Ref<Button> _rateButton;
    Ref<Button> _closeButton;
};

}  // namespace game
