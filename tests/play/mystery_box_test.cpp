/*
 * Plays the mystery box window in the running game, with reward tables handed over as remote
 * settings so that the payouts are known beforehand. The fixture finds buttons and texts by their
 * paths, and the tests compare what is shown with what the wallet gains. They go through the whole
 * chain up to the chest, a video closed early, a restart in mid-chain, and tables too broken to
 * use.
 */
#include "support/played_game.h"

namespace test {
namespace {

constexpr double VideoSeconds = 5;

// Sub-box k pays k + 1 diamonds, and one key opens the chest, which pays 20 diamonds and two golden boxes.
std::string CountingTables(int keys) {
    Value boxes = Value::List{};
    for (int k = 0; k < 5; ++k) {
        // The stored minimum is one below the payout: box 1 carries 0 and is expected to show and
        // pay 1, box 5 carries 4 and pays 5. With a single pair per box there is nothing else to
        // draw.
        boxes.AsList().push_back(Value::ParseJson(fmt::format(
            R"({{"reward_probability_pairs": [{{"reward_type": "Diamonds", "min_reward_value": {},
                "reward_decision_value": 1}}]}})",
            k)));
    }
    Value tables = Value::ParseJson(fmt::format(R"({{"required_keys_amount": {}, "final_mystery_box_reward_bundle": [
        {{"reward_type": "Diamonds", "min_reward_value": 19}}, {{"reward_type": "Cars", "min_reward_value": 2}}]}})",
                                                keys));
    tables.Set("mystery_box_reward_sub_boxes", boxes);
    return tables.ToJson();
}

class MysteryBoxPlayTest : public PlayedGame {
protected:
    // The remote values have to be in place before the start. An empty string leaves the tables'
    // key out instead of sending an empty value.
    void StartWithTables(std::string tables) {
        Value::Map remote{{"mystery_box_unlock_unit_level", "1"}};
        if (!tables.empty()) remote.push_back({"townversion_mystery_box_rewards", std::move(tables)});
        SetRemoteWithoutBoxes(std::move(remote));
        Start();
    }
    void OpenBox() {
        Tap("MysteryBoxButton");
        Wait(1.5);
    }
    double Diamonds() { return Look()["wallet"]["Diamonds"].AsNumber(); }
    std::string Shown(int box) { return TextOf(fmt::format("SubBoxes/Box{}/Reward/Value", box)); }
    std::string Keys() { return TextOf("MysteryBox/Panel/Keys/Count"); }
    // The sub-box whose video can be watched, counted from 1; 0 if none.
    int NextBox() {
        for (int box = 1; box <= 5; ++box) {
            if (CanTap(fmt::format("Box{}/VideoButton", box))) return box;
        }
        return 0;
    }
    // Watches the next sub-box's video; answers what it showed and what came of it.
    std::pair<double, double> OpenNext() {
        const int box = NextBox();
        const double shown = std::stod(Shown(box));
        const double before = Diamonds();
        Tap(fmt::format("Box{}/VideoButton", box));
        FinishVideo(VideoSeconds + 1);
        return {shown, Diamonds() - before};
    }
};

TEST_F(MysteryBoxPlayTest, EachSubBoxPaysWhatItShowedTheFifthAKeyAndTheChestItsBundleOnce) {
    StartWithTables(CountingTables(1));
    OpenBox();
    ASSERT_EQ(NextBox(), 1);
    EXPECT_EQ(Shown(2), "???");
    EXPECT_EQ(Keys(), "0/1");
    for (int box = 1; box <= 5; ++box) {
        SCOPED_TRACE(box);
        ASSERT_EQ(NextBox(), box);
        const auto [shown, paid] = OpenNext();
        EXPECT_EQ(shown, box);
        EXPECT_EQ(paid, box);
    }
    Wait(8);
    EXPECT_EQ(Keys(), "1/1");
    ASSERT_TRUE(CanTap("ClaimButton"));
    EXPECT_EQ(NextBox(), 0) << "the row gives way to the chest";

    const double before = Diamonds();
    // Counted before the claim but compared only after the window is closed, by which time the
    // golden boxes must fill two cells.
    const auto empty = std::ranges::count(Board(), '.');
    Tap("ClaimButton");
    Wait(0.2);
    EXPECT_FALSE(CanTap("ClaimButton"));
    Wait(8);
    EXPECT_EQ(Diamonds(), before + 20);
    EXPECT_EQ(Keys(), "0/1");
    EXPECT_EQ(NextBox(), 1);

    Tap("CloseButton");
    Wait(3);
    EXPECT_EQ(std::ranges::count(Board(), '.'), empty - 2) << "two golden boxes: " << Board();
}

TEST_F(MysteryBoxPlayTest, ACancelledVideoPaysNothingAndARestartKeepsTheChain) {
    StartWithTables(CountingTables(3));
    OpenBox();
    OpenNext();
    OpenNext();
    const double diamonds = Diamonds();
    ASSERT_EQ(NextBox(), 3);

    Tap("Box3/VideoButton");
    // Closes the video 3 seconds into its 5, then waits 5 more, so a reward merely delayed to the
    // video's end would show up too.
    Wait(VideoSeconds - 2);
    Tap("CloseButton");
    Wait(VideoSeconds);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(NextBox(), 3);
    EXPECT_EQ(Shown(3), "3");

    Restart();
    OpenBox();
    EXPECT_EQ(NextBox(), 3);
    EXPECT_EQ(Shown(1), "1");
    EXPECT_EQ(Shown(3), "3") << "a drawn reward stays what it was";
    EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(MysteryBoxPlayTest, SpoiledRemoteTablesChangeNothing) {
    // Three ways to spoil a table: a key count of zero, text that is no JSON, and a full table
    // whose opening brace became a bracket. Quitting at the end of each pass lets the next one
    // start with its own tables.
    for (const std::string& spoiled :
         {std::string(R"({"required_keys_amount": 0})"), std::string("{]"), CountingTables(3).replace(0, 1, "[")}) {
        SCOPED_TRACE(spoiled);
        StartWithTables(spoiled);
        OpenBox();
        EXPECT_EQ(Keys(), "0/3") << "the built-in chest takes three keys";
        EXPECT_EQ(NextBox(), 1);
        EXPECT_NE(Shown(1), "???");
        Quit();
    }
}

}  // namespace
}  // namespace test
