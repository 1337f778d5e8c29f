#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/windows/shop/shop_tabs.h"

namespace engine {
class Text;
}

namespace game {

// A badge with all that comes off the units' prices: the Discount upgrade and the towns' bonus.
class DiscountDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;
    void UpdateDisplay();

    Ref<SceneObject> Badge;
    Ref<Text> DiscountText;

private:
    void OnShow() override { UpdateDisplay(); }
};

// Fills the shop's list with the rows of one tab, and redraws them after an upgrade.
class ShopController : public AViewBehaviour, public IRecyclingListSource {
public:
    void Describe(Fields& f) override;

    // The units come back where the player left them; the other tabs start at the top.
    void UpdateShop(const ShopContext& context, ShopItemType tab);
    void SaveScrollerPos() const;
    void RefreshShop();
    AShopTab& GetTabByType(ShopItemType type);

    int GetCellCount() override { return _currentTab ? _currentTab->EntryCount : 0; }
    float GetCellSize(int) override { return _currentTab->EntryHeight; }
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int index) override;

    const UpgradeBoughtSignal SignalUpgradeBought = std::make_shared<Signal<>>();

private:
    void OnShow() override;
    void OnHide() override;

    Ref<RecyclingList> _scroller;
    Ref<DiscountDisplay> _discountDisplay;

    ShopTabUnits _unitsTab;
    ShopTabUpgrades _upgradesTab;
    ShopTabWorkshop _workshopTab;
    // One of those three.
    AShopTab* _currentTab = nullptr;
};

}  // namespace game
