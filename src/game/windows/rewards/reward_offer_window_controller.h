#pragma once

#include <vector>

#include "game/hud/buttons/purchase_with_diamonds_button.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/windows/window_controller_extended.h"

namespace game {

enum class OfferAnswer { Declined, WatchedVideo, PaidDiamonds };

// Base of a window that offers something for a video or for diamonds. It grants nothing: it closes with the player's
// answer, and whoever opened it pays. A video that fails or is cancelled leaves it open.
class ARewardOfferWindowController : public WindowControllerExtended {
protected:
    struct OfferButtons {
        Ref<VideoButton> Video;
        // Empty in a window that takes no diamonds.
        Ref<PurchaseWithDiamondsButton> Diamonds;
        std::vector<Ref<Button>> Decline;
    };

    virtual OfferButtons Buttons() const = 0;
    virtual void OnAnswer(OfferAnswer answer) = 0;

    // Fills in the fields that the events of all such windows share.
    template <class ResultEvent>
    ResultEvent WithAnswer(ResultEvent event, OfferAnswer answer) const {
        event.IsCancel = answer == OfferAnswer::Declined;
        if (event.IsCancel) return event;
        event.AdWatched = answer == OfferAnswer::WatchedVideo;
        event.GemsSpent = answer == OfferAnswer::PaidDiamonds ? Buttons().Diamonds->DiamondCost() : 0;
        return event;
    }

    void OnShow() override;
    void OnHide() override;

private:
    void OnVideoWatched() { OnAnswer(OfferAnswer::WatchedVideo); }
    void OnDiamondsPaid() { OnAnswer(OfferAnswer::PaidDiamonds); }
    void OnDeclined() { OnAnswer(OfferAnswer::Declined); }
};

}  // namespace game
