/*
 * Opens the leaderboards and reads their rows as texts, to check that the same boards come back,
 * that the page buttons move as far as they should, and that the event tab follows the first
 * event. The tests unlock the boards by remote values before the start. Pauses after each press
 * let the list settle before it is read. RowTexts takes any driven game, so two processes can be
 * compared.
 */
#include "support/played_game.h"

namespace test {
namespace {

// A driven game that a test can run beside its own, on a save directory of its own.
class OtherGame : public PlayedGame {
public:
    using PlayedGame::Look;
    using PlayedGame::SetRemoteWithoutBoxes;
    using PlayedGame::Start;
    using PlayedGame::Tap;
    using PlayedGame::Wait;
    // The test base class leaves TestBody pure virtual; an empty one lets a test create this as a
    // local object. The framework does not run SetUp or TearDown for such an object.
    void TestBody() override {}
};

// What the rows in sight show, in order: rank, name and earnings.
std::vector<std::string> RowTexts(drive::Operator& game) {
    std::vector<std::string> rows;
    // Kept in a variable because the loop refers into it; a temporary could be gone before the
    // first row is read.
    const Value look = game.Look();
    for (const Value& text : look["texts"].AsList()) {
        if (text["path"].AsText().find("/Leaderboards/Panel/List/Rows/") != std::string::npos) {
            rows.push_back(text["text"].AsText());
        }
    }
    return rows;
}

class LeaderboardsPlayTest : public PlayedGame {
protected:
    static Value::Map Remote(Value::Map extra = {}) {
        extra.push_back({"leaderboards_unlock_unit_level", "1"});
        return extra;
    }
    void OpenBoards() {
        Tap("LeaderboardsButton");
        Wait(2);
    }
    void Press(std::string_view button) {
        Tap(button);
        Wait(1.5);
    }
    std::vector<std::string> Rows() { return RowTexts(*this); }
    // The ranks of the first and the last row in sight.
    std::pair<std::string, std::string> Ranks() {
        const auto rows = Rows();
        if (rows.size() < 3) return {};
        // Each row gives three texts, rank first. With 18 texts the last rank is at index 15, the
        // start of the sixth row.
        return {rows.front(), rows[rows.size() - 3]};
    }
};

TEST_F(LeaderboardsPlayTest, TheBoardsAreTheSameAtEachOpeningAfterARestartAndInAnotherProcess) {
    SetRemoteWithoutBoxes(Remote());
    Start();
    OpenBoards();
    const auto world = Rows();
    // Without this, two empty lists would count as equal boards below.
    ASSERT_GE(world.size(), 18u) << "six rows or more in sight, of three texts each";
    Press("EventTab/Lock");
    Tap("CloseButton");
    Wait(1);
    OpenBoards();
    EXPECT_EQ(Rows(), world);

    Restart();
    OpenBoards();
    EXPECT_EQ(Rows(), world);

    OtherGame other;
    other.SetRemoteWithoutBoxes(Remote());
    other.Start();
    other.Tap("LeaderboardsButton");
    other.Wait(2);
    EXPECT_EQ(RowTexts(other), world) << "the same device, another save";
}

TEST_F(LeaderboardsPlayTest, ANewPlayerIsShownApartAndEveryPageButtonMoves) {
    SetRemoteWithoutBoxes(Remote());
    Start();
    OpenBoards();
    EXPECT_EQ(Ranks().second, "#200") << "the last page, at its bottom";
    EXPECT_EQ(TextOf("PlayerRow/Position"), "#10,000");
    EXPECT_FALSE(CanTap("ForwardButton"));

    // Each press starts where the last one ended, so the order matters. A page is 50 ranks and a
    // double step two pages: 1 + 50 = 51, 51 + 100 = 151, 151 - 50 = 101, 101 - 100 = 1.
    for (const auto& [button, rank] : {std::pair{"TopButton", "#1"},
                                       {"ForwardButton", "#51"},
                                       {"ForwardDoubleButton", "#151"},
                                       {"BackButton", "#101"},
                                       {"BackDoubleButton", "#1"}}) {
        Press(button);
        EXPECT_EQ(Ranks().first, rank) << button;
    }
    Press("YourPositionButton");
    EXPECT_EQ(Ranks().second, "#200");
    Press("TopButton");
    EXPECT_FALSE(CanTap("BackButton"));
    EXPECT_FALSE(CanTap("BackDoubleButton"));
}

TEST_F(LeaderboardsPlayTest, TheEventTabOpensWithTheFirstEventAndShowsThatEvent) {
    // Events come from the second car on, and the rotation looks again every few seconds.
    SetRemoteWithoutBoxes(Remote({{"event_unlock_unit_level", "2"},
                                  {"event_unlock_delay_days", "0.0005"},
                                  {"event_duration_days", "0.125"},
                                  {"starting_coins", "5000"}}));
    Start();
    Buy(2);
    MergeAPair();
    DismissWindows();
    OpenBoards();
    // The delay of 0.0005 days is about 43 s, which leaves time to see the tab locked before the
    // event begins.
    ASSERT_TRUE(CanTap("EventTab/Lock"));
    EXPECT_FALSE(CanTap("Tabs/EventTab"));

    WaitFor([this](const Value&) { return CanTap("Tabs/EventTab"); }, "the first event", 120);
    Press("Tabs/EventTab");
    EXPECT_EQ(TextOf("Heading/Caption"), "Top 100 players");
    EXPECT_FALSE(TextOf("Heading/Event/Running/Time").empty());
    // The event's board ends at rank 100, the main one at 200, so the last rank and the caption
    // tell which is open.
    EXPECT_EQ(Ranks().second, "#100");
    Press("Tabs/MainTab");
    EXPECT_EQ(TextOf("Heading/Caption"), "Top 200 players");
    Tap("CloseButton");
    Wait(1);

    // In the event's own mode the button opens on the event's board.
    Tap("EventButton");
    WaitFor([](const Value& look) { return look["mode"] != "main" && look["windows"].AsList().empty(); }, "the event");
    DismissWindows();
    Wait(2);
    OpenBoards();
    EXPECT_EQ(TextOf("Heading/Caption"), "Top 100 players");
}

}  // namespace
}  // namespace test
