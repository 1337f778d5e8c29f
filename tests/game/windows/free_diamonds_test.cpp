/*
 * Follows the free diamonds from the badge to the claim: the badge appears at level 9, the shop's
 * button and then the reward window's button are tapped, and the badge must be gone once the shop
 * is closed.
 */
#include "engine/scene/scene_object.h"
#include "game/hud/windows/open_shop.h"
#include "game/windows/iap_shop/shop_free_gems.h"
#include "support/game_test.h"

namespace test {
namespace {

using FreeDiamondsTest = GameTest;

bool IsBadgeShown() {
    return std::ranges::any_of(Scenes::FindComponents<ShopFreeGemsNotificationActivator>(),
                               [](const auto& badge) { return badge->IsActiveMutex(); });
}

TEST_F(FreeDiamondsTest, TheBadgeShowsFromItsLevelUntilTheDiamondsAndTheirPrestigeBonusAreClaimed) {
    for (const int level : {8, 9}) {
        CurrentEconomy().SetLifetimeLastUnitLevelDiscovered(level);
        RunSeconds(1);
        EXPECT_EQ(IsBadgeShown(), level == 9);
    }

    CurrentEconomy().SetPrestigeUpgrade(PrestigeUpgradeType::FreeDiamondsBonusAmount, 2.5f);
    const double before = Wallet().Diamonds();
    OpenIAPShop(IAPShopTabType::Diamonds);
    RunSeconds(1);
    Tap(Scenes::FindComponent<ShopFreeGems>()->Object().Find("ClaimButton"));
    RunSeconds(2.5);
    Tap(At("Game/Windows/Canvas/Main/MultiplyReward/Panel/Buttons/ClaimButton"));
    RunSeconds(1);
    // The bonus of 2.5 rounds to 2, which with the plain 3 makes 5. Rounding halves up would make
    // 6.
    EXPECT_EQ(Wallet().Diamonds() - before, 2 + 3) << "a half goes to the even neighbour";

    Tap(At("Game/Windows/Canvas/Main/IAPShop/Panel/CloseButton"));
    RunSeconds(1);
    EXPECT_FALSE(IsBadgeShown());
}

}  // namespace
}  // namespace test
