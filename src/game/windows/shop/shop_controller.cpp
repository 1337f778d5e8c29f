/*
 * Feeds a recycling list with the rows of whichever of three tabs is current, and shows a badge
 * with the total discount. UpdateShop picks the tab, has it work out its row count, template and
 * height for the mode, and reloads the list, which gets its rows through GetCellView. Rows that
 * sell upgrades are given the shop's signal, and while the shop is shown a dispatch of it comes
 * back to RefreshShop. The scroll position is kept in the economy, for the units tab alone.
 */
#include "game/windows/shop/shop_controller.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(DiscountDisplay);
REGISTER_TYPE(ShopController);

void DiscountDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Badge", Badge).Required("DiscountText", DiscountText);
}

void DiscountDisplay::UpdateDisplay() {
    const auto economy = GameMode::Current()->Economy();
    // Each part is rounded before the sum, so 0.1 and 0.05 give 10 + 5 and the text -15%.
    const int percent = RoundToInt(economy->GetUpgradeValue(UpgradeType::Discount) * 100) +
                        RoundToInt(economy->GetPrestigeUpgradeValue(PrestigeUpgradeType::UnitPriceDiscount) * 100);
    Badge->SetActive(percent > 0);
    DiscountText->SetText(fmt::format("-{}%", percent));
}

void ShopController::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("Scroller", _scroller).Required("UpgradesEntryTemplate", _upgradesTab.UpgradesEntryTemplate);
    f("DiscountDisplay", _discountDisplay);
}

void ShopController::OnShow() {
    SignalUpgradeBought->Add(this, &ShopController::RefreshShop);
}

void ShopController::OnHide() {
    SaveScrollerPos();
    SignalUpgradeBought->RemoveAll(this);
}

void ShopController::UpdateShop(const ShopContext& context, ShopItemType tab) {
    // The tab must be current and filled before the reload, because the cell count, size and views
    // are all read from _currentTab.
    _currentTab = &GetTabByType(tab);
    _currentTab->SetGameMode(context.GameMode, SignalUpgradeBought);
    _scroller->SetSource(this);
    _scroller->ReloadData(tab == ShopItemType::Units ? context.GameMode->Economy()->LastShopScrollerPos() : 0);
}

void ShopController::SaveScrollerPos() const {
    // The shop is also hidden when the game closes, or while the mode is being changed.
    const Ref<GameMode> mode = GameMode::Current();
    if (_currentTab != &_unitsTab || !_scroller || !mode || !mode->IsInitialized()) return;
    mode->Economy()->SetLastShopScrollerPos(_scroller->NormalizedPosition());
}

void ShopController::RefreshShop() {
    SaveScrollerPos();
    if (_discountDisplay) _discountDisplay->UpdateDisplay();
    _scroller->RefreshActiveCellViews();
}

AShopTab& ShopController::GetTabByType(ShopItemType type) {
    for (AShopTab* tab : std::initializer_list<AShopTab*>{&_unitsTab, &_upgradesTab, &_workshopTab}) {
        if (tab->Type() == type) return *tab;
    }
    throw std::invalid_argument(fmt::format("unknown tab type '{}'", EnumName(type)));
}

Ref<RecyclingCell> ShopController::GetCellView(RecyclingList& list, int index) {
    const Ref<RecyclingCell> cell = list.TakeCell(*_currentTab->Template);
    // So that a path in the log or in the driver's answers tells the rows apart.
    cell->Object().SetName(fmt::format("{}{}", _currentTab->Template->Name(), index + 1));
    // The data is a temporary that dies with this statement, so a row has to copy what it keeps.
    if (const auto display = cell.As<IShopEntryDisplay>()) display->LinkData(*_currentTab->GetData(index));
    return cell;
}

}  // namespace game
