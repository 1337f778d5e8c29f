#pragma once

#include "game/windows/rewards/multiply_reward.h"
#include "game/windows/rewards/reward_offer_window_controller.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;

// Offers to multiply a reward for a video. Declining takes the plain reward; a window that is merely closed has no
// result, and leaves the reward to be claimed later.
class MultiplyRewardWindowController : public ARewardOfferWindowController {
public:
    void Describe(Fields& f) override;

    Ref<CurrencyDisplay> BaseReward;
    Ref<CurrencyDisplay> MultipliedReward;
    Ref<Localize> HintLocalize;
    Ref<Text> MultiplierDisplay;
    Ref<game::VideoButton> VideoButton;
    Ref<Button> DeclineButton;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    OfferButtons Buttons() const override { return {VideoButton, nullptr, {DeclineButton}}; }
    void OnAnswer(OfferAnswer answer) override;

    MultiplyRewardContext _context;
};

}  // namespace game
