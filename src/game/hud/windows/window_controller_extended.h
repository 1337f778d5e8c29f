#pragma once

#include <vector>

#include "framework/view/windows/window_controller.h"
#include "game/model/modes/game_mode_definition.h"

namespace game {

// Base of the game's windows: adds what the HUD and the services want to know about each.
class WindowControllerExtended : public BaseWindowController {
public:
    void Describe(Fields& f) override;

    // What the currency bar shows while this window has the focus.
    std::vector<GameModeCurrencyID> CurrenciesInOverlay;
    bool ShowBanner = false;
    // Gains wait to fly to the bar while this window has the focus.
    bool SuspendCurrencyFlyIns = false;
    bool ShowPiggy = false;
    bool SendScreenViewEvent = false;

protected:
    // An override must call this.
    void OnWindowStateChange() override;
};

}  // namespace game
