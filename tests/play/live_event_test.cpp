#include "support/played_game.h"

namespace test {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr std::string_view EventButton = "EventButton";
constexpr std::string_view Toast = "ends in";

// The neon event begins with the game and lasts three hours; the next one follows a day later.
class LiveEvent : public PlayedGame {
protected:
    void StartWithEvent(Value::Map remote = {}) {
        Value values = std::move(remote);
        for (const auto& [key, value] : {std::pair{"event_unlock_unit_level", "1"},
                                         {"event_duration_days", "0.125"},
                                         {"event_interval_min_days", "1"},
                                         {"event_interval_max_days", "1"}}) {
            if (!values.Find(key)) values.Set(key, value);
        }
        SetRemoteWithoutBoxes(values.AsMap());
        Start({"--fps", "20"});
    }

    std::string Mode() { return Look()["mode"].AsText(); }
    double Amount(const char* currency) { return Look()["wallet"][currency].AsNumber(); }
    std::int64_t Objects() { return Look()["objects"].AsInteger(); }

    // The splash takes all touches, so the change is over when something can be tapped again.
    void AwaitMode(const char* mode) {
        WaitFor([=](const Value& look) { return look["mode"] == mode && !look["controls"].AsList().empty(); },
                "the other mode");
    }

    void SwitchTo(const char* mode) {
        Tap(EventButton);
        AwaitMode(mode);
    }

    void AwaitSummary() {
        WaitFor([](const Value& look) { return !Named(look["controls"], "ClaimButton").IsNull(); }, "the summary");
        EXPECT_EQ(Mode(), "main");
    }

    // Leaves a car of level 2 in the event's first cell.
    void EnterAndMerge() {
        SwitchTo("neon");
        Buy(2);
        ASSERT_TRUE(MergeAPair());
    }
};

TEST_F(LiveEvent, KeepsItsOwnBoardAndWalletThroughChangesAndARestart) {
    StartWithEvent();
    Buy();
    const std::string mainBoard = Board();
    const double mainCoins = Coins();
    EXPECT_EQ(TextOf("EventButton/Label"), "Neon");

    Tap(EventButton);
    Wait(0.5);
    EXPECT_TRUE(Look()["controls"].AsList().empty()) << "the splash covers the screen";
    AwaitMode("neon");
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_EQ(TextOf("EventButton/Label"), "Home");
    Wait(1);
    EXPECT_EQ(TextOf("NextCell/Line/Level"), "3");
    Buy(2);
    ASSERT_TRUE(MergeAPair());
    const std::string eventBoard = Board();
    const double eventCoins = Amount("EventCoins");
    EXPECT_LT(eventCoins, 350);

    SwitchTo("main");
    EXPECT_EQ(Board(), mainBoard);
    EXPECT_EQ(Coins(), mainCoins);
    EXPECT_EQ(BestUnit(), 1);

    Restart();
    SwitchTo("neon");
    EXPECT_EQ(Board(), eventBoard);
    EXPECT_EQ(Amount("EventCoins"), eventCoins);
}

TEST_F(LiveEvent, EndingAroundThePlayerSendsThemHomePaysOnceAndWipesIt) {
    StartWithEvent();
    Buy();
    const std::string mainBoard = Board();
    EnterAndMerge();
    const double diamonds = Amount("Diamonds");

    Away(3 * Hour);
    AwaitSummary();
    EXPECT_EQ(TextOf("Stage/Count"), "x1");
    EXPECT_EQ(TextOf("Earnings/Value"), "+0%");
    EXPECT_EQ(TextOf("Discount/Value"), "0% OFF");
    EXPECT_EQ(Amount("Diamonds"), diamonds);
    Tap("ClaimButton");
    Wait(1);
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
    EXPECT_FALSE(CanTap(EventButton));
    EXPECT_EQ(Board(), mainBoard);

    Restart();
    EXPECT_TRUE(Look()["windows"].AsList().empty());
    Away(25 * Hour);
    SwitchTo("neon");
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_EQ(BestUnit(), 1);
    EXPECT_EQ(Amount("EventCoins"), 350);
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
}

TEST_F(LiveEvent, EndingWhileTheGameIsClosedPaysOnceEvenIfTheSummaryIsCutShort) {
    StartWithEvent();
    // Far enough for the tutorial to stay away after a restart.
    PlayUntilUnitLevel(3);
    Wait(5);
    const std::string mainBoard = Board();
    EnterAndMerge();
    const double diamonds = Amount("Diamonds");
    Quit();

    Launch({"--fps", "20", "--now", "2027-01-04T18:00:00Z"});
    WaitFor(
        [this](const Value& look) {
            if (look["windows"] == Value(Value::List{"OfflineEarnings"})) Do("back");
            return Shows("Event over!");
        },
        "the summary");
    Wait(1);
    Kill();

    Launch({"--fps", "20", "--now", "2027-01-04T18:01:00Z"});
    AwaitSummary();
    EXPECT_EQ(TextOf("Stage/Count"), "x1");
    DismissWindows();
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
    EXPECT_EQ(Board(), mainBoard);

    Restart();
    EXPECT_FALSE(Shows("Event over!"));
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
}

TEST_F(LiveEvent, RemindsOnlyThePlayerInsideItAndEndsQuietlyWithoutAMerge) {
    const auto remindsWithin = [this](double seconds) {
        bool seen = false;
        for (double waited = 0; waited < seconds; waited += 0.25) {
            seen = seen || Shows(Toast);
            Wait(0.25);
        }
        return seen;
    };
    StartWithEvent();
    SwitchTo("neon");
    EXPECT_FALSE(remindsWithin(2)) << "more than two hours are left";
    SwitchTo("main");
    Away(2 * Hour + 40 * Minute);
    EXPECT_FALSE(remindsWithin(2)) << "a mark has passed, but in the main mode";
    SwitchTo("neon");
    EXPECT_TRUE(remindsWithin(2)) << "on entering";

    Away(12 * Minute);
    Wait(0.75);
    EXPECT_TRUE(Shows("The Neon event ends in 7 min!"));
    Wait(1.25);
    EXPECT_FALSE(remindsWithin(2)) << "two marks at once make one reminder";

    const double diamonds = Amount("Diamonds");
    Away(10 * Minute);
    AwaitMode("main");
    Wait(1);
    EXPECT_TRUE(Look()["windows"].AsList().empty());
    EXPECT_EQ(Amount("Diamonds"), diamonds);
}

// Each round enters while the last reward is still flying in, and is sent home with a car under the finger.
TEST_F(LiveEvent, EndsInTheMiddleOfADragAgainAndAgainWithoutLeavingObjectsBehind) {
    StartWithEvent({{"event_duration_days", "0.00017"}, {"event_interval_min_days", "0"}, {"event_interval_max_days", "0"}});
    const std::string mainBoard = Board();
    std::vector<std::int64_t> objects;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EnterAndMerge();
        const Value from = Cell(0);
        const Value to = Look()["track"];
        Do(fmt::format("down {} {}", from["x"].AsNumber(), from["y"].AsNumber()));
        Do(fmt::format("move {} {}", to["x"].AsNumber(), to["y"].AsNumber()));
        Wait(0.3);
        ASSERT_EQ(Mode(), "neon");
        ASSERT_TRUE(Shows("Sell")) << "the drag has begun";

        AwaitSummary();
        Do("up");
        Wait(1);
        objects.push_back(Objects());
        Tap("ClaimButton");
        ASSERT_EQ(Board(), mainBoard);
        ASSERT_FALSE(Shows("Sell"));
    }
    EXPECT_LE(objects.back(), objects[4]) << ::testing::PrintToString(objects);
}

TEST_F(LiveEvent, ChangesInTheMiddleOfAutomaticMergingLeaveNoObjectsBehind) {
    StartWithEvent({{"auto_merge_unlock_level", "1"},
                    {"auto_merge", R"({"sec_free": 600})"},
                    {"free_unit_box_frequency", "2"}});
    std::vector<std::int64_t> objects;
    for (int change = 0; change < 50; ++change) {
        SCOPED_TRACE(change);
        if (CanTap("AutoMerge/Free")) Tap("AutoMerge/Free");
        // Another moment of the hand's work each time.
        Wait(0.2 + 0.15 * (change % 7));
        DismissWindows();
        const bool entering = change % 2 == 0;
        Tap(EventButton);
        WaitFor(
            [=](const Value& look) { return look["mode"] == (entering ? "neon" : "main"); }, "the other mode");
        Wait(1.5);
        DismissWindows();
        if (entering) objects.push_back(Objects());
    }
    EXPECT_GE(BestUnit(), 3) << "the hand has played";
    // Pools grow with the boards for a while. The smallest leak, of one object in each change, would show as 20.
    EXPECT_LT(objects.back() - objects[objects.size() - 11], 20) << ::testing::PrintToString(objects);
}

}  // namespace
}  // namespace test
