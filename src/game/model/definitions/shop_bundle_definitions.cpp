/*
 * Loads the table of shop bundles and finds a bundle by its id.
 */
#include "game/model/definitions/shop_bundle_definitions.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(ShopBundleDefinitions);

void ShopData::Describe(Fields& f) {
    f("shop_id", Id);
    f.With<EnumByName>("shop_price_id", ShopPriceID)("shop_price", ShopPrice);
    f.With<EnumByName>("shop_content_id", ShopContentID)("shop_content", ShopContent);
}

void ShopBundleDefinitions::Describe(Fields& f) {
    f("ShopDefinitions", ShopDefinitions);
}

// Scans the rows in order, so the first of two equal ids wins. The pointer aims into
// ShopDefinitions and dies when that vector is refilled.
const ShopData* ShopBundleDefinitions::GetShopBundleDefinition(std::string_view id) const {
    const auto found = std::ranges::find(ShopDefinitions, id, &ShopData::Id);
    return found != ShopDefinitions.end() ? &*found : nullptr;
}

}  // namespace game
