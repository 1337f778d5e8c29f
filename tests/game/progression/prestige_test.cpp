/*
 * Checks what the units on the board are worth at a prestige, when one may be done and what is
 * left after it. Settings come in through a remote restart, items go straight into the saved
 * slots, and the manager is then asked for its figures or told to reset.
 */
#include "game/model/events/game_events.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "support/model_test.h"

namespace test {
namespace {

using Tuples = std::vector<RestartPrestigeRewardUnitAmountTuple>;

class PrestigeTest : public ModelTest {
protected:
    // What the remote settings leave out has the record's defaults: a unit is worth its level less 10.
    void StartWithSettings(const std::string& json) {
        RestartWithRemote(R"({"townversion_prestige_system_settings": )" + json + "}");
        StartMode();
    }

    static PrestigeSystemManager& Prestige() { return *AGame::Service<PrestigeSystemManager>(); }

    // Adds a slot of its own for each item, so calls add up; a null item makes an empty slot.
    static void Place(std::shared_ptr<ASlotItemSO> item) {
        GameModeSaveData::Main()->Slots()->AddSlot(false)->SetContent(std::move(item));
    }

    static void Discover(int level) {
        // The level is stored first, so that whoever hears the event already reads the new one.
        CurrentEconomy().SetCurrentLastUnitLevelDiscovered(level);
        TavrinGame::Trigger(EventNewUnitLevelDiscovered{.UnitLevel = level});
    }
};

TEST_F(PrestigeTest, UnitsAndBoxesAboveTheOffsetAreWorthTools) {
    StartWithSettings("{}");
    for (const int level : {12, 25, 10, 25}) Place(std::make_shared<UnitSO>(level));
    Place(std::make_shared<UnitBoxSO>(11));
    Place(std::make_shared<RateBoxSO>());
    Place(nullptr);

    // Two of level 25 give 2 x 15, the 12 gives 2 and the box of level 11 gives 1; level 10 is
    // worth nothing, and neither are the rate box and the empty slot.
    EXPECT_EQ(Prestige().CalculateCompletePrestigeCurrencyWorth(), 33);
    EXPECT_EQ(Prestige().LatestCalculatedPrestigeRewardUnitsAmoutsTuples(), (Tuples{{25, 2}, {12, 1}, {11, 1}}));
    EXPECT_EQ(Prestige().GetAllPossibleRewardsResetTuplesToCertainLevel(12), (Tuples{{12, 1}, {11, 1}}));
    EXPECT_EQ(Prestige().GetConversionRateForUnitTuple({1055, 1}), 1000);

    StartWithSettings(R"({"_prestigeRewardPerCarMultiplicator": 0.5})");
    // Halves go to the even number: (13 - 10) x 0.5 = 1.5 gives 2, 2.5 gives 2 as well, and 3.5
    // gives 4. Level 9 stops at 0 instead of going negative.
    for (const auto& [level, rate] : {std::pair{9, 0}, {13, 2}, {15, 2}, {17, 4}}) {
        EXPECT_EQ(Prestige().GetConversionRateForUnitTuple({level, 1}), rate) << level;
    }
}

TEST_F(PrestigeTest, TheFirstPrestigePaysOnTheContentsSettings) {
    StartWithSettings(R"("unreadable")");
    EXPECT_GT(Prestige().GetConversionRateForUnitTuple({Prestige().GetRequiredPrestigeLevel(), 1}), 0);
}

TEST_F(PrestigeTest, AResetPaysAndStartsTheRunAgain) {
    StartWithSettings("{}");
    RunFrames();
    Discover(12);
    Place(std::make_shared<UnitSO>(12));
    CurrentEconomy().IncrementNumUnitsBought(1);
    CurrentEconomy().SetUpgradeLevel(UpgradeType::Track, 1);
    Wallet().SetCurrency(CurrencyID::UpgCoins, 9);
    const auto resets = Collect<EventOnPrestigeProgressResetOccurred>();
    ASSERT_TRUE(Prestige().IsReadyToPrestige());

    Prestige().HandlePrestigeProgressReset();
    EXPECT_EQ(resets->size(), 1u);
    // These five seconds return as the unlock time below. The restart makes the checks read what
    // was saved, not what was in memory.
    RunSeconds(5);
    Restart();
    StartMode();
    RunFrames();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::TownTools), 2);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::Coins), 300);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyID::UpgCoins), 0);
    EXPECT_EQ(CurrentEconomy().GetNumUnitsBought(1), 0);
    EXPECT_EQ(CurrentEconomy().EarningsMod(), 1);
    EXPECT_TRUE(Prestige().IsTownUnlocked());

    Discover(10);
    EXPECT_FALSE(Prestige().IsReadyToPrestige());
    EXPECT_EQ(GlobalData::AppData()->LastPrestigeUnlockTime(), std::nullopt);
    Discover(11);
    EXPECT_TRUE(Prestige().IsReadyToPrestige());
    EXPECT_EQ(GlobalData::AppData()->LastPrestigeUnlockTime(), 5);
}

TEST_F(PrestigeTest, NothingHappensInAnotherMode) {
    // Built on the cars mode, where level 12 was enough in the test above, so it is the change of
    // mode that keeps level 20 from counting.
    Define("other", "base: modes/cars/mode");
    StartMode();
    ChangeMode(Assets::Load<GameModeDefinition>("other"));
    Discover(20);

    EXPECT_FALSE(Prestige().IsReadyToPrestige());
    Prestige().HandlePrestigeProgressReset();
    EXPECT_EQ(GlobalData::AppData()->PrestigeRank(), 0);
}

}  // namespace
}  // namespace test
