#include <algorithm>

#include "support/played_game.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// The quest board and the lucky wheel, played from a new save.
class QuestsPlayTest : public PlayedGame {
protected:
    // The texts of the visible rows whose path ends so, in the rows' order.
    std::vector<std::string> RowTexts(std::string_view ending) {
        std::vector<std::string> texts;
        const Value look = Look();
        for (const Value& text : look["texts"].AsList()) {
            const std::string& path = text["path"].AsText();
            if (path.find("/Quests/Panel/List/") != std::string::npos && path.ends_with(ending)) {
                texts.push_back(text["text"].AsText());
            }
        }
        return texts;
    }
    std::vector<std::string> Titles() { return RowTexts("Content/Title"); }
    // The progress of the row with that title, as "3/12".
    std::string ProgressOf(const std::string& title) {
        const auto titles = Titles();
        const auto counts = RowTexts("Progress/Count");
        const auto found = std::ranges::find(titles, title);
        return found == titles.end() ? "" : counts.at(static_cast<std::size_t>(found - titles.begin()));
    }
    static int Done(const std::string& progress) { return std::stoi(progress.substr(0, progress.find('/'))); }

    void OpenQuests() {
        Tap("QuestsButton");
        Wait(1.5);
    }
    void CloseWindow() {
        Tap("CloseButton");
        Wait(1);
    }
    double Amount(const char* currency) { return Look()["wallet"][currency].AsNumber(); }
    std::vector<std::string> Windows() {
        std::vector<std::string> ids;
        const Value look = Look();
        for (const Value& id : look["windows"].AsList()) ids.push_back(id.AsText());
        return ids;
    }
};

TEST_F(QuestsPlayTest, FromTheSixthCarTheBoardCountsWhatThePlayerDoesAndPaysOnce) {
    SetRemoteWithoutBoxes({{"starting_coins", "3000"}});
    Start({"--fps", "20"});
    PlayUntilUnitLevel(5);
    EXPECT_FALSE(CanTap("QuestsButton"));
    PlayUntilUnitLevel(6);
    DismissWindows();
    ASSERT_TRUE(CanTap("QuestsButton"));

    OpenQuests();
    EXPECT_THAT(Titles(), ElementsAre("Merge master", "Shopping spree", "Packed track", "Full house", "Level up"));
    const std::string merges = ProgressOf("Merge master");
    const std::string purchases = ProgressOf("Shopping spree");
    const std::string races = ProgressOf("Packed track");
    CloseWindow();

    Buy(2);
    MergeAPair();
    for (int cell = 0; cell < 2; ++cell) SendToTrack(cell);
    DismissWindows();
    OpenQuests();
    EXPECT_GT(Done(ProgressOf("Merge master")), Done(merges));
    EXPECT_GT(Done(ProgressOf("Shopping spree")), Done(purchases));
    EXPECT_GE(Done(ProgressOf("Packed track")), Done(races));
    CloseWindow();

    // A quest is complete: the pop-up says so, and the button counts it.
    PlayUntil([this](const Value&) { return Shows("Quest complete!"); }, "a complete quest", 900);
    DismissWindows();
    EXPECT_GE(std::stoi(TextOf("QuestsButton/Count/Label")), 1);

    OpenQuests();
    const double diamonds = Amount("Diamonds");
    Tap("ClaimButton");
    Wait(3);
    ASSERT_THAT(Windows(), ElementsAre("Quests", "MultiplyReward"));
    const Value plain = Named(Look()["controls"], "MultiplyReward/Panel/Buttons/ClaimButton");
    TapAt(plain);
    TapAt(plain);
    Wait(1.5);
    EXPECT_THAT(Windows(), ElementsAre("Quests")) << "a second tap finds nothing more to claim";
    EXPECT_EQ(std::ssize(Titles()), 4);
    EXPECT_GE(Amount("Diamonds"), diamonds);
}

TEST_F(QuestsPlayTest, CancelAsksAndRefillsComeAtTheHoursAcrossARestartAndAClockMovedBothWays) {
    SetRemoteWithoutBoxes({{"quests_unlock_unit_level", "1"}});
    Start({"--now", "2027-01-04T11:00:00Z"});
    OpenQuests();
    ASSERT_EQ(std::ssize(Titles()), 5);
    Tap("GoButton");
    Wait(1.5);
    EXPECT_EQ(Windows().back(), "Shop") << "the shopping quest leads to the shop";
    Tap("Shop/Panel/CloseButton");
    Wait(1.5);
    Tap("SkipButton");
    Wait(1.5);
    ASSERT_THAT(Windows(), ElementsAre("Quests", "Confirmation"));
    Tap("Confirmation/Panel/Buttons/Right");
    Wait(1.5);
    const auto kept = Titles();
    ASSERT_EQ(std::ssize(kept), 4);
    CloseWindow();

    Away(30 * 60);
    Quit();
    Start();  // the clock goes on from where it stopped
    Away(-2 * 3600);
    OpenQuests();
    EXPECT_EQ(Titles(), kept) << "11:30 less two hours is no refill hour";
    CloseWindow();

    // Set at 11:00 for noon; the clock went back two hours, so the refill comes two hours later.
    Away(2 * 3600 + 40 * 60);
    Wait(2);
    OpenQuests();
    const auto refilled = Titles();
    ASSERT_EQ(std::ssize(refilled), 5);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), refilled.begin())) << "the new quest comes last";
    CloseWindow();
    Quit();
    Start();
    OpenQuests();
    EXPECT_EQ(Titles(), refilled);
}

TEST_F(QuestsPlayTest, TheWheelSpinsForVideosThenWaitsAndForDiamondsOrSendsToTheShop) {
    SetRemoteWithoutBoxes({{"lucky_game_unlock_unit_lvl", "1"}, {"starting_diamonds", "3"}});
    Start();
    Tap("LuckyWheelButton");
    Wait(1.5);
    EXPECT_EQ(TextOf("Free/Left/Label"), "3/3");

    // The first spin of a new player wins the first-time reward. It is paid as the wheel starts to turn, so a quit
    // in the middle of the spin loses nothing and pays nothing twice.
    Tap("VideoButton");
    Wait(6 + 1);
    EXPECT_EQ(Amount("Diamonds"), 3 + 25);
    Kill();
    Start();
    EXPECT_EQ(Amount("Diamonds"), 3 + 25);
    Tap("LuckyWheelButton");
    Wait(1.5);
    EXPECT_EQ(TextOf("Free/Left/Label"), "2/3");
    for (int spin = 1; spin < 3; ++spin) {
        Tap("VideoButton");
        Wait(6 + 6);
    }
    EXPECT_FALSE(TextOf("Won/Amount").empty()) << "what the pointer stopped on";
    EXPECT_EQ(TextOf("Free/Left/Label"), "0/3");
    EXPECT_FALSE(TextOf("NextFree/Time").empty()) << "the wait for the next free spin";
    const double diamonds = Amount("Diamonds");
    Tap("VideoButton");
    Wait(7);
    EXPECT_EQ(Amount("Diamonds"), diamonds) << "no video spin is left";

    Tap("SpinButton");
    Wait(6);
    const double won = Amount("Diamonds") - (diamonds - 5);
    const std::string shown = TextOf("Won/Amount");
    if (won > 0) EXPECT_EQ(shown, fmt::format("x{}", won)) << "diamonds won are the ones the pointer shows";
    CloseWindow();

    Away(4 * 3600 + 60);
    Tap("LuckyWheelButton");
    Wait(1.5);
    EXPECT_EQ(TextOf("Free/Left/Label"), "1/3");
    CloseWindow();
}

TEST_F(QuestsPlayTest, TooFewDiamondsForASpinLeadToTheDiamondShop) {
    SetRemoteWithoutBoxes({{"lucky_game_unlock_unit_lvl", "1"}, {"starting_diamonds", "3"}});
    Start();
    Tap("LuckyWheelButton");
    Wait(1.5);
    Tap("SpinButton");
    Wait(1.5);
    EXPECT_EQ(Windows().back(), "IAPShop");
    EXPECT_EQ(Amount("Diamonds"), 3);
}

}  // namespace
}  // namespace test
