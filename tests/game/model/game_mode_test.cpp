#include "support/model_test.h"

namespace test {
namespace {

using GameModeTest = ModelTest;

TEST_F(GameModeTest, ANewPlayerCanAffordTheFirstMerge) {
    StartMode();
    EXPECT_EQ(GameMode::Current()->Definition()->GameModePrefix(), "main");
    const double twoUnits = CurrentEconomy().GetUnitShopPrice(1).Value + CurrentEconomy().GetNextUnitCoinPrice(1).Value;
    EXPECT_TRUE(Wallet().HasEnoughCurrency(GameMode::GetGameModeCurrency(GameModeCurrencyID::Primary), twoUnits));
}

}  // namespace
}  // namespace test
