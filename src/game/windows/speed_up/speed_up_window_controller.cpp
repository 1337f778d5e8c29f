/*
 * Adds speed-up time for a watched video or for diamonds and stays open for more.
 * PrepareToOpenWindow stores the effect and creates the display from the current skin, and OnShow
 * subscribes to the buttons and to the effect. Both kinds of sale end in Activate, and each change
 * of the time reaches the display through ShowRemainingTime. Close returns what happened as the
 * window's result.
 */
#include "game/windows/speed_up/speed_up_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/date_time_helper.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/hud/buttons/purchase_with_diamonds_button.h"
#include "game/hud/buttons/video_button.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/speed_up/speed_up_display.h"
#include "game/world/pools/template_switcher.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(SpeedUpWindowController);

void SpeedUpWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("CloseButton", _closeButton).Required("TemplateSwitcher", _templateSwitcher);
    f.Required("VideoButton", _videoButton).Required("PurchaseWithDiamondsButton", _diamondButton);
    f("SecPerActivationDisplay", _secPerActivationDisplay)("SecPerActivationParams", _secPerActivationParams);
}

void SpeedUpWindowController::PrepareToOpenWindow(const Payload& context) {
    _activated = false;
    _speedEffect = context.As<SpeedUpWindowContext>().SpeedEffect;
    _display = _templateSwitcher->SetCurrentInstance<SpeedUpDisplay>(CurrentSkin()->SpeedUpDisplayTemplate);
    // Has to come before the first ShowRemainingTime, because the display asks this effect for its
    // nitro state.
    _display->Prepare(_speedEffect);

    const std::string gain = "+" + DateTimeHelper::FormatTimeIntervalDigital(SpeedMultiplier::SecondsPerActivation());
    // A layout can show the gain in a plain text, as the parameter of a localized one, in both or
    // in neither.
    if (_secPerActivationDisplay) _secPerActivationDisplay->SetText(gain);
    if (_secPerActivationParams) _secPerActivationParams->SetParameter("PARAM1", gain);
}

void SpeedUpWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    _closeButton->OnClick.Add(this, &SpeedUpWindowController::Close);
    _videoButton->SignalVideoWatched.Add(this, &SpeedUpWindowController::OnVideoWatched);
    _diamondButton->SignalOnPurchaseSuccess.Add(this, &SpeedUpWindowController::OnDiamondsPaid);
    if (!_speedEffect) return;

    // The beat stops just short of 0, so the end has to be heard of separately.
    _speedEffect->SignalOnTimeChange.Add(this, &SpeedUpWindowController::ShowRemainingTime);
    _speedEffect->SignalOnTimerStateChange.Add(this, &SpeedUpWindowController::ShowRemainingTime);
    // The signals tell of changes, so the present time is drawn once by hand.
    ShowRemainingTime();
}

// Takes back what OnShow subscribed. A subscription left over would run Activate twice for one
// payment after the window is shown again.
void SpeedUpWindowController::OnHide() {
    WindowControllerExtended::OnHide();
    _closeButton->OnClick.RemoveAll(this);
    _videoButton->SignalVideoWatched.RemoveAll(this);
    _diamondButton->SignalOnPurchaseSuccess.RemoveAll(this);
    if (!_speedEffect) return;

    _speedEffect->SignalOnTimeChange.RemoveAll(this);
    _speedEffect->SignalOnTimerStateChange.RemoveAll(this);
}

void SpeedUpWindowController::Activate(bool adWatched) {
    // The time is added first, so that the display, the refill animation and the event all follow
    // the new state. A video is reported with 0 gems spent.
    _speedEffect->AddTimeOrStart();
    _activated = true;
    ShowRemainingTime();
    _display->PlayRefill();
    TavrinGame::Trigger(EventSpeedUpActivated{.AdWatched = adWatched,
                                              .GemsSpent = adWatched ? 0.0 : _diamondButton->DiamondCost(),
                                              .SecondsAdded = SpeedMultiplier::SecondsPerActivation(),
                                              .SpeedMultiplier = _speedEffect->MultiplierValue()});
}

void SpeedUpWindowController::ShowRemainingTime() {
    _display->UpdateTimeDisplay(_speedEffect->GetRemainingTimeInSeconds());
}

void SpeedUpWindowController::Close() {
    // _activated stays true after the first sale, however many follow. IsNitro is the state at the
    // display's last update, not a fresh query.
    CloseWindow(SpeedUpWindowResult{.SpeedUpActivated = _activated, .IsNitro = _display->NitroActive()});
}

}  // namespace game
