/*
 * Shows the cargo a balloon window is opened with, and reports the answer twice: as the window's
 * result for the opener, then as an event. The cargo type set on opening decides the display, the
 * video location and the reward in the event.
 */
#include "game/windows/rewards/balloon_window_controller.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/bonuses/balloon_bonus_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(BalloonWindowController);

void BalloonWindowController::Describe(Fields& f) {
    ARewardOfferWindowController::Describe(f);
    f("Wings", Wings).Required("EarningsMultiplierDisplay", EarningsMultiplierDisplay);
    f.Required("GoldenBoxDisplay", GoldenBoxDisplay).Required("VideoButton", VideoButton);
    f.Required("PurchaseWithDiamondsButton", PurchaseWithDiamondsButton).Required("CloseButton", CloseButton);
}

void BalloonWindowController::PrepareToOpenWindow(const Payload& context) {
    // Without a context the cargo is Undefined, and both displays stay off.
    _cargoType = context.ValueOr(BalloonWindowContext{}).CargoType;
    EarningsMultiplierDisplay->SetActive(_cargoType == BalloonCargoType::EarningsMultiplier);
    GoldenBoxDisplay->SetActive(_cargoType == BalloonCargoType::GoldenBox);
    for (const Ref<Image>& wing : Wings) wing->SetEnabled(GameMode::Current()->GameModeSkin()->BalloonHasWings);
    VideoButton->SetLocationID(EnumName(_cargoType));
}

void BalloonWindowController::OnAnswer(OfferAnswer answer) {
    CloseWindow(BalloonWindowResult{_cargoType, answer != OfferAnswer::Declined});

    const bool hasBoxes = _cargoType == BalloonCargoType::GoldenBox;
    const bool hasMultiplier = _cargoType == BalloonCargoType::EarningsMultiplier;
    EventBalloonResult event;
    // Both keys are written whatever the cargo, with 0 for the one not offered: golden boxes give
    // NumGoldenBoxes and 0. The amounts are the same after a refusal, which only IsCancel tells
    // apart.
    event.Reward["goldBox"] = hasBoxes ? BalloonBonusManager::NumGoldenBoxes : 0;
    event.Reward["coinsX5"] = hasMultiplier ? BalloonBonusManager::EarningsMultiplierSeconds : 0;
    TavrinGame::Trigger(WithAnswer(event, answer));
}

}  // namespace game
