#pragma once

#include "engine/core/math.h"
#include "game/windows/shop/shop_entry.h"

namespace engine {
class Image;
class Material;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class UnitPurchaseDisplay;

// The shop's row for one unit level. A unit that this run has not discovered is a nameless silhouette.
class ShopUnitEntryDisplay : public AShopEntryDisplay<ShopUnitEntryData> {
public:
    void Describe(Fields& f) override;
    void RefreshCellView() override;

    Ref<Text> ItemLevel;
    Ref<Text> ItemName;
    Ref<game::UnitPurchaseDisplay> UnitPurchaseDisplay;
    Ref<SceneObject> EarningsParent;
    Ref<CurrencyDisplay> EarningsPerSecond;
    // Optional.
    Ref<Image> Shadow;

private:
    Color _nameColor{0.91f, 0.91f, 0.91f, 1};
    Color _undiscoveredNameColor{0.5f, 0.5f, 0.5f, 1};
    Color _silhouetteColor{0, 0, 0, 0.75f};
    std::shared_ptr<Material> _silhouetteMaterial;
};

}  // namespace game
