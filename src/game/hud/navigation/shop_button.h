#pragma once

#include <optional>

#include "framework/view/views/view_behaviour.h"
#include "framework/view/windows/window_events.h"
#include "framework/view/windows/window_manager_interface.h"
#include "game/windows/shop/shop_interstitial_controller.h"

namespace engine {
class Button;
}

namespace game {

// Opens the shop. An advert may follow when the player leaves it: it comes as the shop begins to close, so that the
// next tap, which was meant for the board, goes to a screen that the player can already see.
class ShopButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    Ref<engine::Button> Button;

private:
    void OnCreated() override { _shopInterstitialController.emplace(); }
    void OnShow() override;
    void OnHide() override;
    void OnClick();
    void OnWindowEvent(WindowEventType type, const IWindowManager::Window& window);

    std::optional<ShopInterstitialController> _shopInterstitialController;
    IWindowManager::Window _shop;
};

}  // namespace game
