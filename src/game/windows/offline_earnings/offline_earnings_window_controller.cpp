/*
 * Presents one amount of offline earnings in three versions and closes with the choice the player
 * made. Awake ties each button to its own OfflineEarningsResult, and PrepareToOpenWindow fills in
 * the figures for each opening from the context and the OfflineEarnings settings. The result names
 * the choice and carries no amount.
 */
#include "game/windows/offline_earnings/offline_earnings_window_controller.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/board/track/offline_earnings.h"
#include "game/hud/buttons/purchase_with_diamonds_button.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/windows/window_contexts.h"
#include "game/model/displays/currency_display.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(OfflineEarningsWindowController);

void OfflineEarningsWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("ClaimButton", _claimButton).Required("EarningsAmountDisplay", _earningsAmountDisplay);
    f.Required("VideoRewardButton", _videoRewardButton).Required("MultiplierDisplay", _multiplierDisplay);
    f.Required("MultipliedEarningsAmountDisplay", _multipliedEarningsAmountDisplay);
    f.Required("DiamondRewardButton", _diamondRewardButton);
    f.Required("DiamondEarningsAmountDisplay", _diamondEarningsAmountDisplay);
    f("VideoMultiplierLocalizeParam", _videoMultiplierLocalizeParam);
    f("DiamondsMultiplierLocalizeParam", _diamondsMultiplierLocalizeParam);
}

void OfflineEarningsWindowController::Awake() {
    WindowControllerExtended::Awake();
    // The listeners are added once in Awake; adding them on each opening would pile them up and
    // close the window several times for one click. The result is captured by value because the
    // lambda outlives this call.
    const auto closeOn = [this](Signal<>& choice, OfflineEarningsResult result) {
        choice.Add(this, [this, result] { CloseWindow(result); });
    };
    closeOn(_claimButton->OnClick, OfflineEarningsResult::ClaimedBaseValue);
    // The video and diamond choices count only when watched or paid for, so an abandoned attempt
    // leaves the window open.
    closeOn(_videoRewardButton->SignalVideoWatched, OfflineEarningsResult::DoubledForVideo);
    closeOn(_diamondRewardButton->SignalOnPurchaseSuccess, OfflineEarningsResult::TripledForDiamonds);
}

void OfflineEarningsWindowController::PrepareToOpenWindow(const Payload& context) {
    const CurrencyAmount amount = context.As<OfflineEarningsContext>().Amount;
    const OfflineEarningsSettings& offer = OfflineEarnings::Settings();
    _earningsAmountDisplay->SetCurrency(amount);

    // Text and amount use the same setting and so cannot disagree: with a multiplier of 2,
    // earnings of 500 show "2x" and 1000.
    _multiplierDisplay->SetText(fmt::format("{}x", offer.VideoMultiplier));
    _multipliedEarningsAmountDisplay->SetCurrency(amount * offer.VideoMultiplier);
    if (_videoMultiplierLocalizeParam) _videoMultiplierLocalizeParam->SetParameter("PARAM1", offer.VideoMultiplier);

    _diamondRewardButton->SetDiamondCost(offer.DiamondCost);
    _diamondEarningsAmountDisplay->SetCurrency(amount * offer.DiamondMultiplier);
    if (_diamondsMultiplierLocalizeParam) {
        _diamondsMultiplierLocalizeParam->SetParameter("PARAM1", offer.DiamondMultiplier);
    }
    Sound::Play(CurrentSounds().CashRegister);
}

}  // namespace game
