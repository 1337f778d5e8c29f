#include "game/hud/navigation/shop_button.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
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
    const auto onClosed = [this] { _shopInterstitialController->TryShowInterstitial("closeShop"); };
    TavrinGame::WindowExt()->ShowShop(ShopContext{.GameMode = GameMode::Current()}, {this, onClosed});
}

}  // namespace game
