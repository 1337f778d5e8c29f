/*
 * Shows a reward beside its multiplied amount and closes with both, leaving the opener to pick by
 * the Multiplied flag. The context is copied on opening, since the answer needs its amounts again.
 */
#include "game/windows/rewards/multiply_reward_window_controller.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/model/displays/currency_display.h"

namespace game {

REGISTER_TYPE(MultiplyRewardWindowController);

void MultiplyRewardWindowController::Describe(Fields& f) {
    ARewardOfferWindowController::Describe(f);
    f.Required("BaseReward", BaseReward).Required("MultipliedReward", MultipliedReward);
    f.Required("HintLocalize", HintLocalize).Required("MultiplierDisplay", MultiplierDisplay);
    f.Required("VideoButton", VideoButton).Required("DeclineButton", DeclineButton);
}

void MultiplyRewardWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* offer = context.Find<MultiplyRewardContext>();
    // The window cannot do without its context: going on would show and return amounts that nobody
    // offered.
    if (!offer) throw std::invalid_argument("context: expected a MultiplyRewardContext");
    _context = *offer;
    BaseReward->SetCurrency(_context.BaseRewardAmount);
    MultipliedReward->SetCurrency(_context.MultipliedRewardAmount);
    HintLocalize->SetTerm(_context.HintTerm);
    // A multiplier of 2 is shown as "x2".
    MultiplierDisplay->SetText("x" + std::to_string(_context.Multiplier));
    VideoButton->SetLocationID(_context.VideoLocationID);
}

void MultiplyRewardWindowController::OnAnswer(OfferAnswer answer) {
    // Buttons() names no diamonds button, so an answer is either a watched video or a refusal. For
    // 50 doubled to 100, both amounts are returned, and Multiplied is true only after the video.
    CloseWindow(MultiplyRewardResult{.BaseRewardAmount = _context.BaseRewardAmount,
                                     .MultipliedRewardAmount = _context.MultipliedRewardAmount,
                                     .OfferedMultiplier = _context.Multiplier,
                                     .Multiplied = answer == OfferAnswer::WatchedVideo});
}

}  // namespace game
