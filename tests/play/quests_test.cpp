#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "drive/late_save.h"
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
    std::vector<std::string> Windows() { return Windows(Look()); }
    static std::vector<std::string> Windows(const Value& look) {
        std::vector<std::string> ids;
        for (const Value& id : look["windows"].AsList()) ids.push_back(id.AsText());
        return ids;
    }

    // A quest as its row shows it; a button is null where the row has none.
    struct Row {
        std::string Title;
        std::string Reward;
        Value Go;
        Value Skip;
        Value Claim;
    };
    // The rows in view, top to bottom. A row begins a little above its title (its skip button stands higher).
    std::vector<Row> Rows() {
        constexpr double AboveTitle = 30;
        const Value look = Look();
        std::vector<Row> rows;
        std::vector<double> tops;
        const auto inList = [](const Value& entry) {
            return entry["path"].AsText().find("/Quests/Panel/List/") != std::string::npos;
        };
        for (const Value& text : look["texts"].AsList()) {
            if (inList(text) && text["path"].AsText().ends_with("Content/Title")) {
                rows.push_back({.Title = text["text"].AsText()});
                tops.push_back(text["y"].AsNumber() - AboveTitle);
            }
        }
        const auto rowOf = [&](const Value& entry) -> Row& {
            const auto below = std::ranges::upper_bound(tops, entry["y"].AsNumber());
            return rows.at(static_cast<std::size_t>(std::max<std::ptrdiff_t>(below - tops.begin() - 1, 0)));
        };
        if (rows.empty()) return rows;
        for (const Value& text : look["texts"].AsList()) {
            if (inList(text) && text["path"].AsText().ends_with("Content/Reward/Value"))
                rowOf(text).Reward = text["text"].AsText();
        }
        for (const Value& control : look["controls"].AsList()) {
            if (!inList(control)) continue;
            const std::string& path = control["path"].AsText();
            if (path.ends_with("/GoButton")) rowOf(control).Go = control;
            if (path.ends_with("/SkipButton")) rowOf(control).Skip = control;
            if (path.ends_with("/ClaimButton")) rowOf(control).Claim = control;
        }
        return rows;
    }

    // Closes every window, the wheel's too, whose back key does nothing.
    void CloseAll() {
        if (CanTap("LuckyWheel/Panel/CloseButton")) CloseWindow();
        DismissWindows();
    }
    void WaitForMode(const std::string& mode) {
        WaitFor([&](const Value& look) { return look["mode"] == mode && look["changingMode"] == false; },
                "the mode " + mode);
        Wait(1);
    }
    // Skips every quest that can be skipped, and comes back an hour later to a full board.
    void NextBoard() {
        for (int skips = 0; skips < 5; ++skips) {
            const auto rows = Rows();
            const auto skippable = std::ranges::find_if(rows, [](const Row& row) { return !row.Skip.IsNull(); });
            if (skippable == rows.end()) break;
            TapAt(skippable->Skip);
            Wait(1.5);
            Tap("Confirmation/Panel/Buttons/Right");
            Wait(1.5);
        }
        CloseAll();
        Away(3600);
        Wait(2);
        CloseAll();
        OpenQuests();
    }

    // Goes through boards until one holds a quest of that title; answers its row, the quests window open.
    std::optional<Row> FindQuest(const std::string& title) {
        OpenQuests();
        for (int board = 0; board < 30; ++board) {
            for (const Row& row : Rows()) {
                if (row.Title == title) return row;
            }
            NextBoard();
        }
        return std::nullopt;
    }

    // Where the player is now: the event's mode, the shop's tab, or the window on top.
    std::string Where() {
        const Value look = Look();
        const auto windows = Windows(look);
        if (look["mode"] != "main") return fmt::format("{} with {} windows", look["mode"].AsText(), windows.size());
        if (windows.empty()) return "the board";
        if (windows.back() == "Shop") {
            for (const Value& text : look["texts"].AsList()) {
                const std::string& path = text["path"].AsText();
                if (path.find("/Shop/Panel/List/Rows/Unit") != std::string::npos) return "Shop: cars";
                if (path.find("/Shop/Panel/List/Rows/Upgrade") != std::string::npos) return "Shop: upgrades";
            }
        }
        return windows.size() == 1 ? windows.back() + " alone" : windows.back();
    }

    void BackToTheBoard() {
        if (Look()["mode"] != "main") {
            CloseAll();
            Tap("EventButton");
            WaitForMode("main");
        }
        CloseAll();
    }

    // Refill hours for a board that fills again every hour, so that a test can go through many boards.
    static std::string EveryHour() {
        std::vector<int> hours(24);
        std::iota(hours.begin(), hours.end(), 0);
        return fmt::format("[{}]", fmt::join(hours, ", "));
    }

    // Where each title's Go should lead: the shop's tab, the window on top (alone, when the others were closed),
    // or the event's mode.
    static const std::map<std::string, std::string>& Leads() {
        static const std::map<std::string, std::string> leads{
            {"Shopping spree", "Shop: cars"},     {"Fleet order", "Shop: cars"},   {"Better track", "Shop: upgrades"},
            {"Bargain hunter", "Shop: upgrades"}, {"Tune-up", "Shop: upgrades"},   {"Nitro!", "SpeedUp"},
            {"Full throttle", "SpeedUp"},         {"Feeling lucky", "LuckyWheel"}, {"Fresh start", "Prestige alone"},
            {"Night race", "neon with 0 windows"}};
        return leads;
    }

    // Goes through boards, following each Go that leads to a place not yet seen, until all those places have been.
    void ExpectGoesToLeadTo(const std::set<std::string>& places) {
        std::set<std::string> seen;
        std::set<std::string> titles;
        OpenQuests();
        for (int board = 0; board < 30 && !std::ranges::includes(seen, places); ++board) {
            for (bool went = true; went;) {
                went = false;
                for (const Row& row : Rows()) {
                    titles.insert(row.Title);
                    if (row.Go.IsNull()) continue;
                    const auto lead = Leads().find(row.Title);
                    if (lead == Leads().end()) {
                        ADD_FAILURE() << row.Title << " leads somewhere that this test does not know";
                        continue;
                    }
                    if (seen.contains(lead->second)) continue;
                    TapAt(row.Go);
                    Wait(3);
                    if (Look()["mode"] != "main") WaitForMode(Look()["mode"].AsText());
                    EXPECT_EQ(Where(), lead->second) << row.Title;
                    seen.insert(lead->second);
                    BackToTheBoard();
                    OpenQuests();
                    went = true;
                    break;
                }
            }
            NextBoard();
        }
        CloseAll();
        EXPECT_TRUE(std::ranges::includes(seen, places))
            << "within 30 boards, of " << fmt::format("{}", fmt::join(titles, ", ")) << ", Go led to "
            << fmt::format("{}", fmt::join(seen, ", "));
    }
};

// A player some weeks in: every kind of quest can come, the event runs, and there are diamonds to spin with.
class LateQuestsPlayTest : public QuestsPlayTest {
protected:
    void SetUp() override {
        drive::MakeLateSave({.SaveDirectory = SaveDirectory(), .FramesPerSecond = 10});
        SetRemoteWithoutBoxes({{"quest_refill_times", EveryHour()}});
        Start({"--fps", "10"});
    }

    // The reward under the pointer, as the wheel shows it: the segment whose label stands highest.
    struct Segment {
        std::string Kind;
        std::string Amount;
    };
    Segment UnderThePointer() {
        std::optional<Value> highest;
        const Value look = Look();
        for (const Value& text : look["texts"].AsList()) {
            if (text["path"].AsText().find("/LuckyWheel/Panel/Wheel/Spinner/") == std::string::npos) continue;
            if (!highest || text["y"].AsNumber() < (*highest)["y"].AsNumber()) highest = text;
        }
        if (!highest) return {};
        const std::string& path = (*highest)["path"].AsText();
        const auto end = path.rfind('/');
        return {path.substr(path.rfind('/', end - 1) + 1, end - path.rfind('/', end - 1) - 1),
                (*highest)["text"].AsText()};
    }
    // Whether a reward pop-up is in view, over the windows.
    bool ShowsARewardPopUp() {
        const Value look = Look();
        return std::ranges::any_of(look["texts"].AsList(), [](const Value& text) {
            return text["path"].AsText().starts_with("Game/Windows/Canvas/Top/Rewards/");
        });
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

TEST_F(QuestsPlayTest, AClaimPaysTwiceAfterAWatchedVideo) {
    SetRemoteWithoutBoxes({{"starting_coins", "3000"}});
    Start({"--fps", "20"});
    PlayUntilUnitLevel(6);
    PlayUntil([this](const Value&) { return Shows("Quest complete!"); }, "a complete quest", 900);
    DismissWindows();
    OpenQuests();
    const auto rows = Rows();
    const auto complete = std::ranges::find_if(rows, [](const Row& row) { return !row.Claim.IsNull(); });
    ASSERT_NE(complete, rows.end());
    std::string digits = complete->Reward;
    std::erase(digits, ',');
    const double reward = std::stod(digits);

    const Value before = Look();
    TapAt(complete->Claim);
    Wait(1.5);
    ASSERT_THAT(Windows(), ElementsAre("Quests", "MultiplyReward"));
    Tap("MultiplyReward/Panel/Buttons/VideoButton");
    Wait(5 + 3);
    const Value after = Look();
    EXPECT_THAT(Windows(after), ElementsAre("Quests"));
    const double diamonds = after["wallet"]["Diamonds"].AsNumber() - before["wallet"]["Diamonds"].AsNumber();
    const double coins = after["wallet"]["Coins"].AsNumber() - before["wallet"]["Coins"].AsNumber();
    if (diamonds != 0) {
        EXPECT_EQ(diamonds, 2 * reward) << complete->Title;
    } else {
        // The track pays on meanwhile, for the dozen seconds or less that the claim takes.
        EXPECT_GE(coins, 2 * reward) << complete->Title;
        EXPECT_LE(coins, 2 * reward + 12 * after["earningsPerSecond"].AsNumber()) << complete->Title;
    }
    EXPECT_EQ(std::ssize(Titles()), 4) << "the claimed quest is gone";
}

// A new run, its board refilled every hour: the shop's two tabs, the speed-up and the wheel. The coins pay for the
// first upgrades (ten upgrade coins for the first Track, 25 for the first Discount, at 10,000 coins each), so that
// their quests may come.
TEST_F(QuestsPlayTest, EachGoOfANewRunLeadsWhereItSays) {
    SetRemoteWithoutBoxes({{"quests_unlock_unit_level", "1"},
                           {"lucky_game_unlock_unit_lvl", "1"},
                           {"starting_coins", "300000"},
                           {"quest_refill_times", EveryHour()}});
    Start({"--fps", "10"});
    ExpectGoesToLeadTo({"Shop: cars", "Shop: upgrades", "SpeedUp", "LuckyWheel"});
}

// A late run: the prestige, and the event that runs.
TEST_F(LateQuestsPlayTest, ThePrestigeAndTheEventQuestsLeadWhereTheySay) {
    ExpectGoesToLeadTo({"Prestige alone", "neon with 0 windows"});
}

// A complete quest's claim button pulses on its row's right; the skip button of the row below reaches up beside it.
// Looked at through a whole pulse on the tall screen, where they came closest, the two never meet.
TEST_F(LateQuestsPlayTest, AClaimButtonStaysClearOfTheSkipButtonBelowIt) {
    Quit();
    Start({"--size", "540x1260", "--fps", "10"});
    OpenQuests();
    const auto rows = Rows();
    ASSERT_TRUE(std::any_of(rows.begin(), std::prev(rows.end()), [](const Row& row) { return !row.Claim.IsNull(); }))
        << "a complete quest with another below it";
    for (int look = 0; look < 12; ++look) {
        Wait(0.1);
        const Value now = Look();
        for (const Value& pair : now["overlaps"].AsList()) {
            const std::string both = pair.ToJson();
            EXPECT_FALSE(both.find("ClaimButton") != std::string::npos && both.find("SkipButton") != std::string::npos)
                << both << " at " << 0.1 * (look + 1) << " s";
        }
    }
}

TEST_F(LateQuestsPlayTest, APrestigeKeepsThePrestigeQuestAndCountsIt) {
    const auto prestige = FindQuest("Fresh start");
    ASSERT_TRUE(prestige);
    TapAt(prestige->Go);
    Wait(2);
    ASSERT_THAT(Windows(), ElementsAre("Prestige"));
    Tap("ResetButton");
    Wait(1.5);
    Tap("Buttons/Right");
    Wait(3);
    ASSERT_EQ(Look()["screen"], "Town");
    Tap("ExitButton");
    Wait(2);
    CloseAll();
    ASSERT_EQ(BestUnit(), 1) << "the run has begun again";

    OpenQuests();
    const auto rows = Rows();
    const auto kept = std::ranges::find_if(rows, [](const Row& row) { return row.Title == "Fresh start"; });
    ASSERT_NE(kept, rows.end()) << "the prestige quest outlives the prestige";
    EXPECT_EQ(ProgressOf("Fresh start"), "1/1");
    EXPECT_FALSE(kept->Claim.IsNull());
    EXPECT_EQ(std::ssize(rows), 5) << "the rest of the board is given anew";
    const double diamonds = Amount("Diamonds");
    TapAt(kept->Claim);
    Wait(2);
    EXPECT_GT(Amount("Diamonds"), diamonds) << "it is paid at once, with no video to double it";
    EXPECT_EQ(ProgressOf("Fresh start"), "");
}

// For video spins and diamond spins alike: the reward that the pointer stops on is the one shown as won, and the one
// that the wallet gets.
TEST_F(LateQuestsPlayTest, ThePointerStopsOnTheSegmentThatWasPaid) {
    Tap("LuckyWheelButton");
    Wait(2);
    std::set<std::string> kinds;
    for (int spin = 0; spin < 8; ++spin) {
        const bool video = spin < 3;
        const Value before = Look();
        Tap(video ? "VideoButton" : "SpinButton");
        Wait(video ? 5 + 6 : 6);
        const Value after = Look();
        const Segment pointed = UnderThePointer();
        kinds.insert(pointed.Kind);
        const std::string where = fmt::format("spin {}, {} {}", spin + 1, pointed.Kind, pointed.Amount);
        EXPECT_EQ(TextOf("Won/Amount"), pointed.Amount) << where;

        const auto gained = [&](const char* currency) {
            return after["wallet"][currency].AsNumber() - before["wallet"][currency].AsNumber();
        };
        const double cost = video ? 0 : 5;
        const double amount = pointed.Amount.starts_with("x") ? std::stod(pointed.Amount.substr(1)) : 0;
        EXPECT_EQ(gained("Diamonds"), (pointed.Kind == "reward_diamonds" ? amount : 0) - cost) << where;
        EXPECT_EQ(gained("TownTools"), pointed.Kind == "reward_tools" ? amount : 0) << where;
        if (spin == 0) EXPECT_EQ(pointed.Amount, "x25") << "the first spin wins the first-time reward";
    }
    EXPECT_GE(kinds.size(), 2u) << "the spins did not all stop on the same kind";
}

TEST_F(LateQuestsPlayTest, ThePopUpsWaitForTheSpinAndGoOnAfterItAndAfterAWheelClosedMidSpin) {
    // A spin that wins what has a pop-up of its own shows it at the end, not while the wheel turns.
    const auto spinUntilAPopUp = [this](std::string_view where) {
        for (int spin = 0; spin < 20; ++spin) {
            Tap("SpinButton");
            Wait(2);
            EXPECT_FALSE(ShowsARewardPopUp()) << where << ", while the wheel turns";
            Wait(4);
            const std::string kind = UnderThePointer().Kind;
            if (kind == "reward_diamonds" || kind == "reward_tools") continue;
            EXPECT_TRUE(ShowsARewardPopUp()) << where << ", " << kind;
            return;
        }
        ADD_FAILURE() << where << ": twenty spins won nothing with a pop-up";
    };
    Tap("LuckyWheelButton");
    Wait(2);
    spinUntilAPopUp("in the main mode");
    CloseAll();

    // The end of the event closes every window, the turning wheel's too.
    Tap("EventButton");
    WaitForMode("neon");
    CloseAll();
    Tap("LuckyWheelButton");
    Wait(2);
    Away(4 * 24 * 3600);
    Wait(8.5);  // the windows are given ten seconds to close themselves
    Tap("SpinButton");
    Wait(2);
    EXPECT_THAT(Windows(), ::testing::Not(::testing::Contains("LuckyWheel"))) << "closed before the spin could end";
    WaitForMode("main");
    CloseAll();
    Tap("LuckyWheelButton");
    Wait(2);
    spinUntilAPopUp("after a wheel closed while it turned");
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
