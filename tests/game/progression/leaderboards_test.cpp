/*
 * Covers the leaderboards from the value of a single bot up to the window that shows the pages.
 * The lower tests check curves, seeds, sorting and remote settings on the manager alone. The
 * window tests then open the real window on boards whose bots have fixed values, so that the page,
 * the row and its colour can be worked out beforehand. For that to hold, the remote settings must
 * be in place and the player's earnings set before the board is generated or the window opened.
 * The window builds its rows over several frames, so a test has to let time run before it reads
 * them.
 */
#include "game/progression/leaderboards/leaderboards_manager.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/core/stable_text.h"
#include "engine/core/value.h"
#include "engine/locale/localization.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/statistics_so.h"
#include "game/progression/leaderboards/bot_name_generator.h"
#include "game/progression/leaderboards/leaderboards_window.h"
#include "support/board_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using Bot = BotProgressionBehaviourType;

TEST(LeaderboardCurvesTest, BotsFollowTheirCurvesAndNeverGiveNaN) {
    struct Case {
        Bot Type;
        double Start, Offset, Player, Expected;
    };
    constexpr double Pi = std::numbers::pi;
    // The two nemesis cases sit where its swing is easy to know: with the player at 100 * Pi it is
    // the full 200 ahead, and at 200 * Pi exactly level. A noob that starts at 0 must give 0, and
    // so must a number that is no type at all.
    for (const Case& bot :
         {Case{Bot::NORMAL, 1000, 500, 1500, 1500}, Case{Bot::OVERTAKER, 1000, 500, 0, 1000},
          Case{Bot::NEMESIS, 200, 0, 100 * Pi, 100 * Pi + 200}, Case{Bot::NEMESIS, 200, 0, 200 * Pi, 200 * Pi},
          Case{Bot::NOOB, 0, 0, 5000, 0}, Case{static_cast<Bot>(9), 10, 10, 10, 0}}) {
        // A NaN is near nothing, so it would fail here as well.
        EXPECT_NEAR(LeaderboardsManager::BotValue(bot.Type, bot.Start, bot.Offset, bot.Player), bot.Expected, 1e-9)
            << EnumName(bot.Type) << " " << bot.Start << " " << bot.Offset << " " << bot.Player;
    }
}

TEST(LeaderboardCurvesTest, SeedsWrapAsUnsignedNumbersAndTheEventCountsOnlyForEvents) {
    const auto seed = [](LeaderboardVersion version, int events) {
        return LeaderboardsManager::BoardSeed(version, "device", events, "ev_");
    };
    // One more event moves the seed by 128. The subtraction is unsigned, so it is right even if
    // the seed has wrapped between the two.
    EXPECT_EQ(seed(LeaderboardVersion::EVENT, 3) - seed(LeaderboardVersion::EVENT, 2), 128u);
    // The main board ignores the number of events, or it would get new bots each time an event
    // ends.
    EXPECT_EQ(seed(LeaderboardVersion::MAIN, 3), seed(LeaderboardVersion::MAIN, 2));
    EXPECT_EQ(seed(LeaderboardVersion::MAIN, 0), 1u + StableHash("device") + StableHash("ev_"));
    // 40000000 * 128 is 5120000000, more than 32 bits hold, so it wraps to 825032704. Signed
    // numbers would overflow here, which is undefined in C++.
    EXPECT_EQ(seed(LeaderboardVersion::EVENT, 40'000'000), seed(LeaderboardVersion::EVENT, 0) + 40'000'000u * 128u);
}

class LeaderboardsTest : public BoardTest {
protected:
    static LeaderboardsManager& Manager() { return *AGame::Service<LeaderboardsManager>(); }
    static void SetPlayerEarnings(double earnings) {
        GameModeSaveData::Main()->Statistics()->SetTotalEarnings(earnings);
    }

    // A main board of bots of one value each: `above` far ahead, `level` at 1500 and `below` at about 10.
    void RestartWithBots(int above, int level, int below, int kept = 200, int lowest = 249,
                         std::string_view extra = "") {
        // The least and the greatest value are the same number, so whatever is drawn between them,
        // each bot of a row comes out alike.
        const auto row = [](const char* type, int count, double start, double offset) {
            return fmt::format(R"({{"bot_progression_behaviour_type": "{}", "_population_size": {},
                "_min_leaderboard_starting_value": {}, "_max_leaderboard_starting_value": {},
                "_min_leaderboard_player_pass": {}, "_max_leaderboard_player_pass": {}}})",
                               type, count, start, start, offset, offset);
        };
        // The setting names the first position that is no longer kept, hence kept + 1: 201 for a
        // board of 200 rows. The player takes one of those rows, so 72 + 3 + 124 = 199 bots fill
        // it exactly.
        const std::string settings = fmt::format(
            R"({{"leaderboard_value_to_enter_top": 10, "lowest_possible_position": {}, "last_position_outside_the_top": {},
                "progression_curve_keyframes_export": "0/1/1/0/", "all_bot_entities_type_data": [{}, {}, {}]}})",
            lowest, kept + 1, row("TOP", above, 1e9, 1), row("NORMAL", level, 1000, 500), row("NOOB", below, 1, 1));
        // The extra text lands right behind the first entry, so it has to begin with a comma
        // unless it is empty.
        Value remote = Value::ParseJson(fmt::format(R"({{"leaderboards_enabled": "{{\"android\": true}}"{}}})", extra));
        // The settings are JSON inside a JSON string. Setting them on the value leaves the
        // escaping of their quotes to ToJson.
        remote.Set("MAIN_leaderboard_entities_data", settings);
        RestartWithRemote(remote.ToJson());
    }
    static std::vector<int> Positions(const std::vector<LeaderboardEntity>& rows) {
        std::vector<int> positions;
        for (const LeaderboardEntity& row : rows) positions.push_back(row.Position);
        return positions;
    }
};

TEST_F(LeaderboardsTest, ABoardComesOutTheSameEachTimeAndLeavesTheRandomSourceAsItWas) {
    SetPlayerEarnings(123456);
    GlobalData::AppData()->PlayerName();  // a first reading makes a name up
    const Random before = Random::Shared();
    Manager().GenerateLeaderboardEntities(LeaderboardVersion::MAIN);
    // Held by value, so that generating the board again cannot change what it is compared with.
    const auto first = Manager().NewestGeneratedLeaderboardEntities();
    Random after = Random::Shared();
    Random expected = before;
    EXPECT_EQ(after.Next(), expected.Next());

    ASSERT_EQ(first.size(), 200u);
    Manager().GenerateLeaderboardEntities(LeaderboardVersion::MAIN);
    const auto& again = Manager().NewestGeneratedLeaderboardEntities();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].Name, first[i].Name);
        EXPECT_EQ(again[i].LeaderboardValue, first[i].LeaderboardValue);
        // Positions count from 1 and have no gaps, even where two rows have the same value.
        EXPECT_EQ(again[i].Position, static_cast<int>(i) + 1);
    }
    // Falling order, in which equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(first, std::ranges::greater{}, &LeaderboardEntity::LeaderboardValue));
    EXPECT_TRUE(std::ranges::all_of(first, [](const auto& row) { return !row.Name.empty(); }));
}

TEST_F(LeaderboardsTest, ThePlayerComesBeforeBotsOfTheSameValueAndPagesArePulledBackToBeFull) {
    RestartWithBots(72, 3, 124);
    SetPlayerEarnings(1500);
    // The 72 bots far ahead come first and the player next, at 73, which is index 72. The three
    // bots that also have 1500 follow from index 73 on.
    EXPECT_EQ(Manager().GetPlayerPositionInLeaderboard(LeaderboardVersion::MAIN), 73);
    const auto& board = Manager().NewestGeneratedLeaderboardEntities();
    ASSERT_EQ(board.size(), 200u);
    EXPECT_TRUE(board[72].IsPlayer);
    EXPECT_EQ(board[73].LeaderboardValue, 1500) << "level with the player, after it";

    // Fifty rows from 190 would run to 239, past the end at 200. The start moves back to 151, so
    // that the page is still full.
    const auto page = Manager().GetLeaderboardEntities(LeaderboardVersion::MAIN, 190, 50);
    EXPECT_EQ(page.front().Position, 151);
    EXPECT_EQ(page.back().Position, 200);
    // A request for more than there is gives the whole board once.
    EXPECT_EQ(Manager().GetLeaderboardEntities(LeaderboardVersion::MAIN, 1, 500).size(), 200u);
}

TEST_F(LeaderboardsTest, APlayerBelowTheKeptRowsIsPlacedByTheCurve) {
    // The 250 bots are more than the 200 rows that are kept, so the player is not on the board,
    // and a position has to be worked out instead of looked up.
    RestartWithBots(250, 0, 0, 200, 400);
    // Without earnings the player stands at 401, right behind the lowest possible position of 400.
    // Half of the bots' starting value of 1e9 gives 301, halfway between 201 and 401.
    for (const auto& [earnings, expected] : {std::pair{0.0, 401}, std::pair{5e8, 301}}) {
        SetPlayerEarnings(earnings);
        Manager().GenerateLeaderboardEntities(LeaderboardVersion::MAIN);
        EXPECT_EQ(Manager().NewestGeneratedLeaderboardEntities().size(), 200u);
        EXPECT_EQ(Manager().GetPlayerPositionInLeaderboard(LeaderboardVersion::MAIN), expected) << earnings;
    }
}

TEST_F(LeaderboardsTest, TheSwitchIsOnOnlyForAGoodAnswer) {
    // No answer at all counts as off, without any need for a warning to be checked.
    RestartWithRemote("{}");
    EXPECT_FALSE(LeaderboardsManager::IsLeaderboardsEnabled());
    RestartWithRemote(R"({"leaderboards_enabled": "{\"android\": true}"})");
    EXPECT_TRUE(LeaderboardsManager::IsLeaderboardsEnabled());
    // The text breaks off in the middle of "true". It must read as off and leave a warning that
    // names the setting.
    RestartWithRemote(R"({"leaderboards_enabled": "{\"android\": tru"})");
    EXPECT_FALSE(LeaderboardsManager::IsLeaderboardsEnabled());
    EXPECT_TRUE(HasWarning("leaderboards_enabled"));
}

TEST_F(LeaderboardsTest, SettingsThatWouldBreakTheBoardKeepTheBuiltInOnes) {
    // The first would keep no rows, as 1 - 1 = 0. The second offers five bots for 19 rows, and the
    // third is not valid JSON. In each case the built-in settings remain as a whole, with their
    // 201.
    for (const char* spoiled : {R"({"last_position_outside_the_top": 1, "lowest_possible_position": 10})",
                                R"({"last_position_outside_the_top": 20, "lowest_possible_position": 30,
                                    "all_bot_entities_type_data": [{"_population_size": 5}]})",
                                "[{"}) {
        SCOPED_TRACE(spoiled);
        Value remote = Value::Map{};
        remote.Set("MAIN_leaderboard_entities_data", spoiled);
        RestartWithRemote(remote.ToJson());
        EXPECT_EQ(Manager().GetLeaderboardSettings(LeaderboardVersion::MAIN)->LastPositionOutsideTheTop, 201);
        EXPECT_TRUE(HasWarning("MAIN_leaderboard_entities_data"));
    }
}

TEST_F(LeaderboardsTest, WithoutAnEventThereIsNoEventBoard) {
    // All three questions can be asked while no event is running, and get an empty answer instead
    // of a failure.
    EXPECT_FALSE(LeaderboardsManager::IsEventLeaderboardAvailable());
    EXPECT_FALSE(Manager().TryGetEventSaveData());
    EXPECT_EQ(Manager().GetPlayersLeaderboardValue(LeaderboardVersion::EVENT), 0);
}

class LeaderboardsWindowTest : public LeaderboardsTest {
protected:
    // Has to be called before the other helpers, since they look up their parts in the window kept
    // here. The two seconds let the rows be built and the scrolling settle.
    void Open(LeaderboardVersion tab = LeaderboardVersion::MAIN) {
        _window = TavrinGame::WindowMgr()
                      ->OpenWindowOnRoot(WindowID::Leaderboards, LeaderboardsContext{GameMode::Current(), tab})
                      ->WindowController();
        RunSeconds(2);
    }
    LeaderboardsDisplayController& Display() const {
        return *_window->Object().Find("Panel")->GetComponent<LeaderboardsDisplayController>();
    }
    Ref<SceneObject> Part(const std::string& path) const { return _window->Object().Find("Panel/" + path); }
    bool IsInteractable(const std::string& button) const {
        return Part("Pages/" + button)->GetComponent<Button>()->Interactable();
    }
    void Press(const std::string& path) {
        Tap(Part(path));
        RunSeconds(2);
    }
    // Reads the ends of the page from the data that is shown, not from the row objects, and needs
    // a page with at least one row.
    std::pair<int, int> ShownPage() const {
        const auto& rows = Display().ShownEntities();
        return {rows.front().Position, rows.back().Position};
    }
    // The rows that the list has built, in order.
    std::vector<Ref<SceneObject>> Rows() const {
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<SceneObject>& row : Part("List/Rows")->Children()) {
            // Rows that wait in the pool stay in the list as inactive children and do not count.
            if (row->IsActiveSelf()) rows.push_back(row);
        }
        return rows;
    }
    static Color ColorOf(const Ref<SceneObject>& row) { return row->GetComponent<Image>()->GetColor(); }
    float ContentTop() const { return Part("List/Rows")->GetTransform().AnchoredPosition().y; }

    Ref<BaseWindowController> _window;
};

TEST_F(LeaderboardsWindowTest, ThePagePlayersAreOnOpensAtThemWithTheirRowHighlighted) {
    RestartWithBots(72, 3, 124);
    SetPlayerEarnings(1500);
    Open();
    // Position 73 lies on the page from 51 to 100, where its index is 73 - 51 = 22. The row before
    // it belongs to a bot and must look different.
    EXPECT_EQ(ShownPage(), std::pair(51, 100));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(ColorOf(rows[22]), Color::Parse("#8fe08a").value());
    EXPECT_NE(ColorOf(rows[21]), ColorOf(rows[22]));
    // The separate row is only for a player who is not among the rows of the board.
    EXPECT_FALSE(Part("PlayerRow")->IsActiveSelf());
    // The target is where the list is heading and the content's position is where it has got to.
    // After the wait the two must agree to within half a unit.
    EXPECT_EQ(Display().ScrollTarget(), Display().ScrollPositionOfRow(22, 50));
    EXPECT_GT(ContentTop(), 0);
    EXPECT_NEAR(ContentTop(), Display().ScrollTarget(), 0.5);
}

TEST_F(LeaderboardsWindowTest, APlayerBelowTheBoardIsShownApartUnderTheLastPage) {
    // The player has earned nothing and stands at 401 of a board that ends at 200, so the last
    // page is the nearest one to open.
    RestartWithBots(250, 0, 0, 200, 400);
    Open();
    EXPECT_EQ(ShownPage(), std::pair(151, 200));
    ASSERT_TRUE(Part("PlayerRow")->IsActiveSelf());
    EXPECT_EQ(Part("PlayerRow/Position")->GetComponent<Text>()->GetText(), "#401");
    // Index 50 is one past the last of the fifty rows, which is how the very bottom is asked for.
    EXPECT_EQ(Display().ScrollTarget(), Display().ScrollPositionOfRow(50, 50)) << "the bottom of the page";
    EXPECT_FALSE(IsInteractable("ForwardButton"));
    EXPECT_FALSE(IsInteractable("ForwardDoubleButton"));
}

TEST_F(LeaderboardsWindowTest, EveryPageButtonMovesAndTheEndsStopThem) {
    RestartWithBots(250, 0, 0);
    Open();
    Press("Pages/TopButton");
    EXPECT_EQ(ShownPage(), std::pair(1, 50));
    EXPECT_FALSE(IsInteractable("BackButton"));
    EXPECT_FALSE(IsInteractable("BackDoubleButton"));
    EXPECT_TRUE(IsInteractable("ForwardButton"));
    EXPECT_TRUE(IsInteractable("ForwardDoubleButton"));
    const auto rows = Rows();
    // The first three places have a colour each. Below them two colours take turns, so indexes 4
    // and 5 must differ.
    EXPECT_EQ(ColorOf(rows[0]), Color::Parse("#ffd24d").value());
    EXPECT_EQ(ColorOf(rows[1]), Color::Parse("#d3dcef").value());
    EXPECT_EQ(ColorOf(rows[2]), Color::Parse("#f2b27e").value());
    EXPECT_EQ(ColorOf(rows[4]), Color::Parse("#f1e9d2").value());
    EXPECT_EQ(ColorOf(rows[5]), Color::Parse("#e6d9b8").value()) << "odd rows alternate";

    // A single step is 50 places and a double one 100. The path is 51, 51 + 100 = 151, 151 - 50 =
    // 101, 101 - 100 = 1, then one step forward and one back. None of the steps runs past an end,
    // so each lands exactly.
    for (const auto& [button, start] : {std::pair{"ForwardButton", 51},
                                        {"ForwardDoubleButton", 151},
                                        {"BackButton", 101},
                                        {"BackDoubleButton", 1},
                                        {"ForwardButton", 51},
                                        {"BackButton", 1}}) {
        Press(std::string("Pages/") + button);
        EXPECT_EQ(ShownPage().first, start) << button;
    }
    // The player is behind all 250 bots and so not on the board, and the button leads to the last
    // page.
    Press("Pages/YourPositionButton");
    EXPECT_EQ(ShownPage(), std::pair(151, 200));
}

TEST_F(LeaderboardsWindowTest, RowsComeOneAFrameAndGoBackToTheirPoolOnEveryPage) {
    Open();
    Press("Pages/TopButton");
    // Counts the active and the inactive children together, so it tells how many rows were ever
    // created.
    const std::size_t pooled = Part("List/Rows")->Children().size();
    Tap(Part("Pages/ForwardButton"));
    RunFrames(3);
    // At one row a frame, three frames give about three rows, and two more are allowed for. A list
    // that was built in one go would already have 50 here.
    EXPECT_LE(Rows().size(), 5u);
    EXPECT_TRUE(Display().IsBuilding());
    RunSeconds(2);
    EXPECT_EQ(Rows().size(), 50u);
    EXPECT_EQ(Part("List/Rows")->Children().size(), pooled) << "the rows of the last page were used again";
}

TEST_F(LeaderboardsWindowTest, TheEventTabStaysLockedUntilAnEventHasRunAndAskingForItShowsTheWorld) {
    // The event tab is asked for, but no event has run, so the window must fall back to the main
    // board rather than open empty.
    Open(LeaderboardVersion::EVENT);
    EXPECT_EQ(Display().ShownVersion(), LeaderboardVersion::MAIN);
    EXPECT_TRUE(Part("Tabs/EventTab/Lock")->IsActiveSelf());
    EXPECT_FALSE(Part("Tabs/EventTab")->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Part("Tabs/MainTab/Chosen")->IsActiveSelf());
    EXPECT_FALSE(Part("Heading/Event")->IsActiveSelf());
    EXPECT_EQ(Part("Heading/Caption")->GetComponent<Text>()->GetText(), "Top 200 players");
}

TEST_F(LeaderboardsWindowTest, EveryTextFitsInEveryLanguageTheLongestNamesIncluded) {
    // The longest of many names, in capitals, with the largest rank and earnings.
    std::vector<std::string> names;
    const auto& generator = *Assets::Load<BaseRandomWordGenerator>("model/bot_names/generator");
    for (std::uint32_t index = 0; index < 3000; ++index) {
        // A type without a rule gives an empty name, which the sorting below moves to the end.
        // Capitals are used because they take up the most room.
        names.push_back(ToUpperFixed(
            generator
                .GenerateRandomLeaderboardName(LeaderboardVersion::MAIN, index * 31, static_cast<Bot>(1 + index % 5))
                .value_or("")));
    }
    // Longest first, by the number of bytes. Only ten are kept, since each is drawn once in each
    // language, which makes 30 pictures.
    std::ranges::sort(names, std::ranges::greater{}, &std::string::size);
    names.resize(10);

    SetPlayerEarnings(987'654'321'000);
    for (const char* language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        // Opened after the language is set and closed at the end of the round, so that each
        // language gets a window of its own.
        Open();
        auto& row = *Part("PlayerRow")->GetComponent<LeaderboardEntry>();
        // The row is hidden for a player who is on the board, so it is switched on by hand and
        // then filled directly, without going through a generated board.
        Part("PlayerRow")->SetActive(true);
        for (const std::string& name : names) {
            row.UpdateEntry(LeaderboardVersion::MAIN, {.Name = name, .Position = 123'456, .LeaderboardValue = 9.9e15},
                            Color::White());
            RunFrames(1);
            Screenshot();
            // Goes through every text in the scene, not only the row, so headings, tabs and
            // buttons are measured in each language too. Hidden texts may be too long, as nobody
            // sees them.
            for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
                EXPECT_TRUE(!label->IsVisible() || label->Fits()) << label->Path() << ": " << label->GetText();
            }
        }
        Tap(Part("CloseButton"));
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace test
