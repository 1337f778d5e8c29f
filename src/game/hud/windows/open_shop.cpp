/*
 * Opens the shop window on the root with the wanted tab as its context, directly or from a
 * button's click.
 */
#include "game/hud/windows/open_shop.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(OpenShop);

void OpenIAPShop(IAPShopTabType tab) {
    WindowManager& windows = *TavrinGame::WindowMgr();
    // An open shop is left as it is, so the tab asked for has no effect then.
    if (!windows.IsWindowOpened(WindowID::IAPShop))
        windows.OpenWindowOnRoot(WindowID::IAPShop, IAPShopWindowContext{tab});
}

void OpenShop::Describe(Fields& f) {
    f("IAPShopTabType", _iapShopTabType);
}

void OpenShop::OnEnable() {
    // Needs a Button on this object.
    GetComponent<Button>()->OnClick.Add(this, &OpenShop::OnClick);
}

void OpenShop::OnDisable() {
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.RemoveAll(this);
}

}  // namespace game
