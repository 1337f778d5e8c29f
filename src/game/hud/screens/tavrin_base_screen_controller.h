#pragma once

#include <vector>

#include "framework/view/screens/screen_controller.h"
#include "game/model/modes/game_mode_definition.h"

namespace game {

// Base of the game's screens.
class TavrinBaseScreenController : public BaseScreenController {
public:
    void Describe(Fields& f) override;

    // What the currency bar shows while this screen has the focus.
    std::vector<GameModeCurrencyID> CurrenciesInOverlay;
    bool ShowBanner = false;

protected:
    // An override must call this.
    void OnScreenFocusChange(bool hasFocus) override;
};

// A parent view that has no parent itself: the views below it are shown while it is enabled.
class FakeParentViewBehaviour : public BaseParentViewBehaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
