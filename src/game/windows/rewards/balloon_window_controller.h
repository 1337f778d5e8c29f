/*
 * Declares the balloon offer, whose cargo type arrives in the context, is held while the window is
 * open and goes back in the result.
 */
#pragma once

#include "game/windows/rewards/reward_offer_window_controller.h"

namespace engine {
class Image;
}

namespace game {

// The enumerators' names are used as data: the window passes them to the video button as its
// location ID, so renaming one changes that ID.
BOOST_DEFINE_ENUM_CLASS(BalloonCargoType, Undefined, EarningsMultiplier, GoldenBox)

// Offers what a balloon has brought.
class BalloonWindowController : public ARewardOfferWindowController {
public:
    struct BalloonWindowContext {
        BalloonCargoType CargoType = BalloonCargoType::Undefined;
    };

    struct BalloonWindowResult {
        BalloonCargoType CargoType = BalloonCargoType::Undefined;
        bool ClaimedReward = false;
    };

    void Describe(Fields& f) override;

    std::vector<Ref<Image>> Wings;
    Ref<SceneObject> EarningsMultiplierDisplay;
    Ref<SceneObject> GoldenBoxDisplay;
    // The type is qualified because the member of the same name hides it inside the class.
    Ref<game::VideoButton> VideoButton;
    Ref<game::PurchaseWithDiamondsButton> PurchaseWithDiamondsButton;
    Ref<Button> CloseButton;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    OfferButtons Buttons() const override { return {VideoButton, PurchaseWithDiamondsButton, {CloseButton}}; }
    void OnAnswer(OfferAnswer answer) override;

    BalloonCargoType _cargoType = BalloonCargoType::Undefined;
};

}  // namespace game
