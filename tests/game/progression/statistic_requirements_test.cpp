/*
 * Checks that progress requirements read the main mode's save data even while another mode is
 * being played. Both modes get different numbers, so a value from the wrong save shows up at once.
 */
#include "game/progression/requirements/statistic_requirements.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/records/statistics_so.h"
#include "support/model_test.h"

namespace test {
namespace {

class StatisticRequirementsTest : public ModelTest {
protected:
    void SetUp() override {
        StartMode();
        Define("event_mode", "{base: modes/cars/mode, PrimaryCurrency: EventCoins}");
    }
};

TEST_F(StatisticRequirementsTest, TheyReadTheMainModesProgressWhicheverModeIsPlayed) {
    const auto main = GameModeSaveData::Main();
    main->Statistics()->SetTotalMergedUnits(40);
    main->Statistics()->SetTotalUnitsBought(12);
    main->Economy()->IncrementNumUnitsBought(3);
    main->Economy()->IncrementNumUnitsBought(3);
    ChangeMode(Assets::Load<GameModeDefinition>("event_mode"));
    // If the current mode were read, 500 would satisfy the requirement of 50 below.
    GameMode::Current()->SaveData()->Statistics()->SetTotalMergedUnits(500);

    MergeCountRequirement merges(NumberActivationRule::GreaterOrEqualsTo, 50, 0);
    EXPECT_FALSE(merges.CheckUnlocked());
    EXPECT_EQ(merges.CurrentValue(), 40);
    main->Statistics()->SetTotalMergedUnits(50);
    EXPECT_TRUE(merges.CheckUnlocked());

    UnitsBoughtRequirement all(NumberActivationRule::GreaterOrEqualsTo, 1, 0);
    // Without a unit level the total of 12 is read. With UnitLevel 3 it is the separate per-level
    // count, raised twice above, hence 2.
    EXPECT_EQ(all.CurrentValue(), 12);
    UnitsBoughtRequirement third(NumberActivationRule::GreaterOrEqualsTo, 1, 0);
    third.UnitLevel = 3;
    EXPECT_EQ(third.CurrentValue(), 2);

    UpgradeLevelRequirement upgrade;
    EXPECT_TRUE(upgrade.CheckUnlocked()) << "level 0 of anything is reached";
}

}  // namespace
}  // namespace test
