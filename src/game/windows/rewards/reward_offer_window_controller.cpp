/*
 * Routes the buttons supplied by the derived window to its OnAnswer, for as long as the window is
 * shown.
 */
#include "game/windows/rewards/reward_offer_window_controller.h"

#include "engine/ui/controls/button.h"

namespace game {

void ARewardOfferWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    const auto [video, diamonds, decline] = Buttons();
    // Only the diamonds button may be null; Buttons() must supply a video button.
    video->SignalVideoWatched.Add(this, &ARewardOfferWindowController::OnVideoWatched);
    if (diamonds) diamonds->SignalOnPurchaseSuccess.Add(this, &ARewardOfferWindowController::OnDiamondsPaid);
    for (const Ref<Button>& button : decline) button->OnClick.Add(this, &ARewardOfferWindowController::OnDeclined);
}

void ARewardOfferWindowController::OnHide() {
    WindowControllerExtended::OnHide();
    // Buttons() is asked again, so it must return the same buttons as in OnShow, or their handlers
    // would stay attached.
    const auto [video, diamonds, decline] = Buttons();
    video->SignalVideoWatched.RemoveAll(this);
    if (diamonds) diamonds->SignalOnPurchaseSuccess.RemoveAll(this);
    for (const Ref<Button>& button : decline) button->OnClick.RemoveAll(this);
}

}  // namespace game
