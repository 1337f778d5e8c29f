#pragma once

#include "game/hud/windows/window_controller_extended.h"

namespace game {

class CurrencyDisplay;

// Shows the CurrencyAmount that it is opened with. The opener adds that when the window has closed.
class ClaimCurrencyWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    Ref<CurrencyDisplay> AmountDisplay;

private:
    void PrepareToOpenWindow(const Payload& context) override;
};

}  // namespace game
