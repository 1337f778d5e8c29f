#pragma once

#include "game/hud/windows/window_controller_extended.h"
#include "game/windows/speed_up/speed_up_window_context.h"

namespace engine {
class Button;
class Localize;
class Text;
}  // namespace engine

namespace game {

class PurchaseWithDiamondsButton;
class SpeedUpDisplay;
class TemplateSwitcher;
class VideoButton;

// Sells speed-up time for a video or for diamonds, as often as the player likes. It opens with a SpeedUpWindowContext
// and closes with a SpeedUpWindowResult.
class SpeedUpWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;
    void HandleBackKeyPress() override { Close(); }

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;

    void OnVideoWatched() { Activate(true); }
    void OnDiamondsPaid() { Activate(false); }
    void Activate(bool adWatched);
    void ShowRemainingTime();
    void Close();

    Ref<Button> _closeButton;
    Ref<VideoButton> _videoButton;
    Ref<PurchaseWithDiamondsButton> _diamondButton;
    Ref<Text> _secPerActivationDisplay;
    Ref<Localize> _secPerActivationParams;
    Ref<TemplateSwitcher> _templateSwitcher;

    Ref<SpeedUpDisplay> _display;
    Ref<SpeedMultiplier> _speedEffect;
    bool _activated = false;
};

}  // namespace game
