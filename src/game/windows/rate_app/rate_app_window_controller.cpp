/*
 * Both buttons end in Finish, which closes the window with the answer and then announces it as an
 * event.
 */
#include "game/windows/rate_app/rate_app_window_controller.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/window_boxes.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/rate_app/store_listing.h"

namespace game {

REGISTER_TYPE(RateAppWindowController);

void RateAppWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("RateButton", _rateButton).Required("CloseButton", _closeButton);
}

void RateAppWindowController::OnShow() {
    _rateButton->OnClick.Add(this, &RateAppWindowController::Rate);
    _closeButton->OnClick.Add(this, [this] { Finish(false); });
}

void RateAppWindowController::OnHide() {
    _rateButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
}

void RateAppWindowController::Rate() {
    // The outcome of opening the link is not looked at, so true means that the player chose to go,
    // not that a rating was left.
    Device::OpenUrl(StoreListing::GetURL());
    Finish(true);
}

void RateAppWindowController::Finish(bool rated) {
    CloseWindow(rated);
    // The box count is filled in for a refusal too, so listeners must check IsCancel before using
    // it.
    TavrinGame::Trigger(EventRateAppResult{.NumGoldenBoxesReward = GoldenBoxesForRating, .IsCancel = !rated});
}

}  // namespace game
