#pragma once

#include "engine/locale/term.h"
#include "game/windows/shop/shop_entry.h"

namespace engine {
class Image;
class Localize;
class Text;
}  // namespace engine

namespace game {

class UpgradePurchaseButton;
class UpgradesData;

// The shop's row for one upgrade: its level, what that does, and what the next one would.
class ShopUpgradeEntryDisplay : public AShopEntryDisplay<ShopUpgradeEntryData> {
public:
    // The effect of one level.
    struct DescriptionItem {
        void Describe(Fields& f);
        // Hidden without a row.
        void Show(const UpgradesData* row, const Term& term) const;

        Ref<SceneObject> ParentObject;
        Ref<Localize> DescriptionLoc;
    };

    void Describe(Fields& f) override;
    void RefreshCellView() override;

    Ref<engine::Image> Image;
    Ref<Localize> NameLoc;
    DescriptionItem CurrentLevelDescription;
    DescriptionItem NextLevelDescription;
    Ref<Text> LevelProgressDisplay;
    Ref<SceneObject> MaxLevelSign;
    Ref<Localize> LevelLoc;
    Ref<UpgradePurchaseButton> Button;
    Term TermNotOwned;
    Term TermLevelNumber;

private:
    void ShowLevel(int level, int maxLevel);
};

}  // namespace game
