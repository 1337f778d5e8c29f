#pragma once

#include "game/hud/windows/window_contexts.h"
#include "game/windows/rewards/reward_offer_window_controller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Offers a better unit in place of the one just bought. Takes a FreeUpgradeContext, and answers a FreeUpgradeResult.
class FreeUpgradeWindowController : public ARewardOfferWindowController {
public:
    static constexpr int DiamondCost = 3;

    void Describe(Fields& f) override;

    Ref<VideoButton> VideoRewardButton;
    Ref<PurchaseWithDiamondsButton> DiamondRewardButton;
    Ref<Button> CloseButton;

private:
    // One side of the comparison.
    struct UnitCard {
        void Describe(Fields& f);
        void Show(const GameMode& mode, int level) const;

        Ref<Image> Picture;
        Ref<Text> Name;
        Ref<Text> Level;
    };

    void PrepareToOpenWindow(const Payload& context) override;
    OfferButtons Buttons() const override { return {VideoRewardButton, DiamondRewardButton, {CloseButton}}; }
    void OnAnswer(OfferAnswer answer) override;

    UnitCard _current;
    UnitCard _next;
    Ref<SlotController> _targetSlot;
    int _nextLevel = 0;
};

}  // namespace game
