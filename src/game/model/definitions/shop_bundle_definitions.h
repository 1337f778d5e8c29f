#pragma once

#include <string>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "framework/core/numbers/sint.h"
#include "game/prelude.h"

namespace game {

// Real money, diamonds and coins.
BOOST_DEFINE_ENUM_CLASS(ShopID, RM, DM, CN)

// A bundle that costs so much of one currency and grants so much of another.
struct ShopData {
    std::string Id;
    ShopID ShopPriceID = ShopID::RM;
    SInt ShopPrice;
    ShopID ShopContentID = ShopID::RM;
    SInt ShopContent;

    void Describe(Fields& f);
};

class ShopBundleDefinitions : public Described {
public:
    std::vector<ShopData> ShopDefinitions;

    void Describe(Fields& f) override;

    // Null if there is none.
    const ShopData* GetShopBundleDefinition(std::string_view id) const;
};

}  // namespace game
