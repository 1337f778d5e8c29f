#pragma once

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/wallet/currency_amount.h"
#include "game/progression/promo_code/code_chest_manager.h"

namespace engine {
class Button;
}

namespace game {

class CurrencyDisplay;
class VideoButton;

// How the player gets the chest's code. The game knows no social network to fetch it from, so a Link button is never
// shown: only the video gets a code.
BOOST_DEFINE_ENUM_CLASS(GetCodeButtonType, Link, Video, Both)

// The "PromoCodeOffer" window: the closed chest, and a video that unlocks its code. The claim pays the reward and
// takes the chest off the board.
class PromoCodeOfferWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

    // From the remote key promo_code_button_type: a name in any case, or a number. Video when it has no value.
    static GetCodeButtonType ActiveGetCodeButtonType();

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosed(bool onPreload) override;

    void OnVideoWatched();
    void Submit();
    void OnCodeAccepted(const CurrencyAmount& reward);
    void OnCodeRefused(PromoCodeSubmitFailType failType);
    void OnClaimClicked();

    Ref<VideoButton> _getTheCodeVideoButton;
    Ref<Button> _claimButton;
    Ref<SceneObject> _codeInvalidText;
    Ref<SceneObject> _codeTakenText;
    Ref<SceneObject> _chest;
    Ref<SceneObject> _loadingOverlay;
    Ref<SceneObject> _reward;
    Ref<CurrencyDisplay> _rewardedCurrency;
    Ref<SceneObject> _hint;
};

}  // namespace game
