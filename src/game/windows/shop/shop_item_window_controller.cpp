/*
 * Runs the window around the shop's list: it takes a ShopContext, sets up the workshop's button
 * and shows the tab that the context asks for. _context.Tab then serves as the record of the tab
 * in view. Clicks change it through ShowTab, which moves the arrows and has Display rebuild the
 * list.
 */
#include "game/windows/shop/shop_item_window_controller.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/windows/shop/shop_controller.h"

namespace game {

REGISTER_TYPE(ShopItemWindowController);

void ShopItemWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("Display", Display);
    f.Required("CarsButton", CarsButton).Required("CarsArrow", CarsArrow);
    f.Required("UpgradesButton", UpgradesButton).Required("UpgradesArrow", UpgradesArrow);
    f.Required("WorkshopButton", WorkshopButton).Required("WorkshopArrow", WorkshopArrow);
    f.Required("WorkshopLock", WorkshopLock).Required("WorkshopLevel", WorkshopLevel);
}

void ShopItemWindowController::Awake() {
    WindowControllerExtended::Awake();
    CarsButton->OnClick.Add(this, [this] { OnTabClicked(ShopItemType::Units); });
    UpgradesButton->OnClick.Add(this, [this] { OnTabClicked(ShopItemType::Upgrades); });
    WorkshopButton->OnClick.Add(this, [this] { OnTabClicked(ShopItemType::Workshop); });
}

void ShopItemWindowController::PrepareToOpenWindow(const Payload& context) {
    _context = context.As<ShopContext>();
    SetUpWorkshopButton();
    ShowTab(_context.Tab);
}

void ShopItemWindowController::OnTabClicked(ShopItemType tab) {
    // Without this, a click on the open upgrades or workshop tab would reload it from the top.
    if (tab == _context.Tab) return;
    // Has to come before ShowTab, as Display saves the units' position only while theirs is still
    // the current tab.
    Display->SaveScrollerPos();
    ShowTab(tab);
}

void ShopItemWindowController::ShowTab(ShopItemType tab) {
    _context.Tab = tab;
    CarsArrow->SetActive(tab == ShopItemType::Units);
    UpgradesArrow->SetActive(tab == ShopItemType::Upgrades);
    WorkshopArrow->SetActive(tab == ShopItemType::Workshop);
    Display->UpdateShop(_context, tab);
}

void ShopItemWindowController::SetUpWorkshopButton() {
    const auto economy = _context.GameMode->Economy();
    // With an unlock level of 10, a player at 9 sees the lock and one at 10 can click. A mode with
    // no workshop hides the button altogether.
    const bool isUnlocked = economy->GetPlayerLevel() >= economy->GetWorkshopUnlockLevel();
    WorkshopButton->Object().SetActive(economy->HasWorkshop());
    WorkshopButton->SetInteractable(isUnlocked);
    WorkshopLock->SetActive(!isUnlocked);
    WorkshopLevel->SetText(std::to_string(economy->GetWorkshopUnlockLevel()));
}

}  // namespace game
