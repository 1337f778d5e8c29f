#pragma once

#include <vector>

#include "engine/locale/term.h"
#include "game/windows/shop/shop_entry.h"

namespace engine {
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

class SlotController;
class WorkshopPurchaseButton;
struct WorkshopUpgradeData;

// The shop's row for one workshop upgrade, with the units that its next level costs.
class ShopWorkshopEntryDisplay : public AShopEntryDisplay<ShopWorkshopEntryData> {
public:
    void Describe(Fields& f) override;
    void RefreshCellView() override;

    Ref<engine::Image> Image;
    Ref<Localize> NameLoc;
    Ref<Localize> Level;
    Ref<Text> CurrentValue;
    Ref<Text> NextValue;
    Ref<engine::Image> UnitImage;
    Ref<Text> UnitLevel;
    Ref<engine::Image> FillImage;
    Ref<Text> UnitState;
    Ref<WorkshopPurchaseButton> Button;
    // At the highest level the sign takes the place of these.
    std::vector<Ref<SceneObject>> NextLevelObjects;
    Ref<SceneObject> MaxLevelSign;

private:
    Term NameTerm() const;
    std::string FormatValue(double value) const;
    // In the order of the board, and no more than are asked for.
    std::vector<Ref<SlotController>> CollectUnits(const WorkshopUpgradeData& cost) const;
    void ShowNextLevel(const WorkshopUpgradeData& next, int owned);
};

}  // namespace game
