#pragma once

#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Button;
class Localize;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class PurchaseWithDiamondsButton;
class VideoButton;

// Offers what was earned while the player was away: as it is, or multiplied for a video or for diamonds. It opens with
// an OfflineEarningsContext and closes with an OfflineEarningsResult, or with none for the plain amount.
class OfflineEarningsWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void Awake() override;

    Ref<Button> _claimButton;
    Ref<VideoButton> _videoRewardButton;
    Ref<PurchaseWithDiamondsButton> _diamondRewardButton;
    Ref<CurrencyDisplay> _earningsAmountDisplay;
    Ref<CurrencyDisplay> _multipliedEarningsAmountDisplay;
    Ref<CurrencyDisplay> _diamondEarningsAmountDisplay;
    Ref<Text> _multiplierDisplay;
    Ref<Localize> _videoMultiplierLocalizeParam;
    Ref<Localize> _diamondsMultiplierLocalizeParam;
};

}  // namespace game
