/*
 * Plays a whole prestige: earn the third car, reset the run, build the first town with the tools
 * received, open the second and return to the board. The earnings of a first car are measured
 * before and after, so their ratio shows the town's bonus. Nearly every stage is followed by a
 * restart, which must leave the wallet and the progress as they were.
 */
#include "support/played_game.h"

namespace test {
namespace {

using ::testing::IsEmpty;

// The real towns, with a prestige that comes at the third car and pays for the whole first town.
class TownPlayTest : public PlayedGame {
protected:
    // Goes with the settings in SetUp: with those, a reset at the third car pays exactly this many
    // TownTools.
    static constexpr double Reward = 3000;

    void SetUp() override {
        const std::string prestige = R"({"_townButtonUnlockLevel": 3, "_prestigeResetButtonUnlocklevel": 3,
            "_baseRequiredPrestigeCarLevel": 3, "_prestigeRewardCarLevelOffset": 2,
            "_prestigeRewardPerCarMultiplicator": 3000})";
        SetRemoteWithoutBoxes({{"starting_coins", "100000"}, {"townversion_prestige_system_settings", prestige}});
        Start({"--fps", "10"});
    }

    double Amount(const char* currency) { return Look()["wallet"][currency].AsNumber(); }
    static std::string Hammer(int parcel) { return fmt::format("Parcel{}/Upgrade/BuildButton", parcel); }

    void Press(std::string_view control, double seconds = 1.5) {
        Tap(control);
        Wait(seconds);
    }

    void RestartInTown() {
        const Value wallet = Look()["wallet"];
        Restart();
        EXPECT_EQ(Look()["wallet"], wallet);
        DismissWindows();
        // A restart leads back to the main board, so the town has to be entered again.
        Press("TownButton");
    }

    void BuildUp(int parcel) {
        // A build button that can no longer be tapped means the parcel is done. The limit of 200
        // taps keeps a stuck parcel from looping forever.
        for (int taps = 0; CanTap(Hammer(parcel)); ++taps) {
            ASSERT_LT(taps, 200) << "parcel " << parcel << " never gets finished";
            Press(Hammer(parcel), 0.4);
        }
    }

    // Leaves the board empty again.
    double EarningsOfTheFirstCar() {
        // The board must be empty, since the car is expected in cell 0.
        Buy();
        SendToTrack(0);
        const double earnings = Look()["earningsPerSecond"].AsNumber();
        // The car is out on the track, and a tap on its cell calls it back so that it can be sold.
        TapCell(0);
        Sell(0);
        return earnings;
    }
};

TEST_F(TownPlayTest, APrestigeBuildsATownWhoseBonusActsOnTheNextRun) {
    const double plainEarnings = EarningsOfTheFirstCar();
    EXPECT_FALSE(CanTap("TownButton") || CanTap("PrestigeButton"));
    while (BestUnit() < 3) {
        if (!MergeAPair()) Buy();
    }
    Wait(8);
    Restart();

    Press("PrestigeButton");
    Press("ResetButton");
    // The left button says no and the right one yes, so the first round must leave the third car
    // in place.
    Press("Buttons/Left");
    EXPECT_EQ(BestUnit(), 3) << "the player has said no";
    Press("ResetButton");
    Press("Buttons/Right", 2);
    EXPECT_EQ(Look()["screen"], "Town");
    EXPECT_THAT(Look()["windows"].AsList(), IsEmpty());
    EXPECT_EQ(Amount("TownTools"), Reward);
    EXPECT_EQ(Coins(), 300);
    RestartInTown();
    EXPECT_EQ(BestUnit(), 1);

    EXPECT_FALSE(CanTap(Hammer(3))) << "one parcel is offered at first";
    Press("Parcel3/Lot", 0.3);
    EXPECT_TRUE(Shows("Opens as the town grows")) << "a tap on a lot that is not offered says why";
    Wait(2);
    Press("Parcel4/Lot");
    const std::string progress = TextOf(Hammer(4) + "/Bubble/Amount");
    // The tap on the lot has already put in a first payment, so the count no longer starts at 0.
    EXPECT_FALSE(progress.starts_with("0/"));
    RestartInTown();
    EXPECT_EQ(TextOf(Hammer(4) + "/Bubble/Amount"), progress);

    // Parcel 4 is the one open at first, so building starts there and works down to 0.
    for (int parcel = 4; parcel >= 0; --parcel) BuildUp(parcel);
    const std::string bonus = TextOf("Status/Bubble/Value");
    RestartInTown();
    EXPECT_EQ(TextOf("Status/Badge/Level"), "5") << "each of the points from the tenth to the thirteenth";
    EXPECT_EQ(TextOf("Status/Bubble/Value"), bonus);

    Press("NextTownButton");
    EXPECT_FALSE(CanTap(Hammer(4)));
    Press("Lock0/Padlock");
    RestartInTown();
    EXPECT_FALSE(CanTap("Lock0/Padlock"));
    while (Amount("TownKeys") > 0 && CanTap("UnlockButton")) Press("UnlockButton");
    EXPECT_TRUE(CanTap(Hammer(4))) << "the first town's rewards hold the keys to the second";

    Press("ExitButton");
    EXPECT_EQ(Look()["screen"], "Main");
    // std::stod reads the number in front and ignores the text after it. A bonus of 5 would mean a
    // ratio of 1.05 below.
    const double percent = std::stod(bonus);
    EXPECT_GT(percent, 0);
    const double boosted = EarningsOfTheFirstCar();
    EXPECT_NEAR(boosted / plainEarnings, 1 + percent / 100, 0.02);
    Restart();
    DismissWindows();
    EXPECT_EQ(EarningsOfTheFirstCar(), boosted);
}

}  // namespace
}  // namespace test
