#pragma once

#include <optional>

#include "framework/view/views/view_behaviour.h"
#include "game/windows/shop/shop_interstitial_controller.h"

namespace engine {
class Button;
}

namespace game {

// Opens the shop. An advert may follow when the player leaves it.
class ShopButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    Ref<engine::Button> Button;

private:
    void OnCreated() override { _shopInterstitialController.emplace(); }
    void OnShow() override;
    void OnHide() override;
    void OnClick();

    std::optional<ShopInterstitialController> _shopInterstitialController;
};

}  // namespace game
