/*
 * Sets one upgrade to level 3, leaves another at level 0, opens the profile from the top bar and
 * reads both back as text, where a bonus of 0.15 would have to show as "+15%" without decimals.
 */
#include "support/game_test.h"

namespace test {
namespace {

using ProfileWindowTest = GameTest;

TEST_F(ProfileWindowTest, ShowsEachUpgradeWithItsLevelAndAWholePercentage) {
    CurrentEconomy().SetUpgradeLevel(UpgradeType::Track, 3);
    Tap(At("Screen/Hud/Top/ProfileButton"));
    RunSeconds(1);

    const std::string figures = "Game/Windows/Canvas/Main/PlayerProfile/Panel/Figures/";
    const double bonus = CurrentEconomy().GetUpgradeValue(UpgradeType::Track);
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(TextAt(figures + "Track/Level"), "Level 3");
    EXPECT_EQ(TextAt(figures + "Track/Value"), fmt::format("+{:.0f}%", bonus * 100));
    EXPECT_EQ(TextAt(figures + "Discount/Level"), "Level 0");
    EXPECT_EQ(TextAt(figures + "Discount/Value"), "0% OFF");
}

}  // namespace
}  // namespace test
