/*
 * Opens the shop for the current game mode on a click, then follows that one window until it
 * closes and offers an interstitial. The click handler lives from show to hide, but the window
 * handler stays until the shop closes, even if the button is hidden meanwhile.
 */
#include "game/hud/navigation/shop_button.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(ShopButton);

void ShopButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Button", Button);
}

void ShopButton::OnShow() {
    Button->OnClick.Add(this, &ShopButton::OnClick);
}

void ShopButton::OnHide() {
    if (Button) Button->OnClick.RemoveAll(this);
}

void ShopButton::OnClick() {
    TavrinGame::WindowExt()->ShowShop(ShopContext{.GameMode = GameMode::Current()});
    // Can be looked up only after ShowShop. If no shop opened, nothing is listened for.
    _shop = TavrinGame::WindowMgr()->GetOpenedWindow(WindowID::Shop);
    if (_shop) TavrinGame::WindowMgr()->OnWindowEventSignal.Add(this, &ShopButton::OnWindowEvent);
}

void ShopButton::OnWindowEvent(WindowEventType type, const IWindowManager::Window& window) {
    // Closing and Closed both qualify, but the first to arrive clears _shop and unsubscribes, so
    // one visit makes one attempt.
    if (window != _shop || (type != WindowEventType::Closing && type != WindowEventType::Closed)) return;
    TavrinGame::WindowMgr()->OnWindowEventSignal.Remove(this, &ShopButton::OnWindowEvent);
    _shop = nullptr;
    _shopInterstitialController->TryShowInterstitial("closeShop");
}

}  // namespace game
