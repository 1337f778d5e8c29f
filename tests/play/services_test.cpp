/*
 * Plays the game through the PlayedGame fixture and checks what it leaves for the services around
 * it: analytics lines on disk, reminders due while the player is away, and store pages opened from
 * promotions. Each test sets its remote values, if it needs them, before Start, steers by taps and
 * waits, and judges by fresh Look() snapshots. The analytics test instead quits first and then
 * reads the save folder. Since play does not follow a fixed script, loops run until a state
 * appears, with a cap on turns, and assertions afterwards tell success from a cap that ran out.
 */
#include <fstream>

#include "drive/cells.h"
#include "support/played_game.h"

namespace test {
namespace {

class Services : public PlayedGame {
protected:
    // Parses the file line by line, one JSON value each, in the order written. A file that can't
    // be opened gives an empty list rather than an error, so callers must check the size.
    std::vector<Value> AnalyticsLines() {
        std::vector<Value> lines;
        std::ifstream file(SaveDirectory() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(Value::ParseJson(line));
        return lines;
    }

    // Keeps the order in which AsMap walks the members, which the layout check depends on.
    static std::vector<std::string> Keys(const Value& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map.AsMap()) keys.push_back(key);
        return keys;
    }
};

// What each kind of line holds, in the order it holds it; the optional parameters may be left out.
struct Layout {
    std::vector<std::string> Keys;
};

// Walks both lists once, and `at` never goes back. With the layout {context, timeInGame}, the keys
// {timeInGame} pass, while {timeInGame, context} fail: after the first match `at` is 2, the end,
// and context is no longer found. No keys at all pass.
bool IsOrderedSubsetOf(const std::vector<std::string>& keys, const std::vector<std::string>& layout) {
    std::size_t at = 0;
    for (const std::string& key : keys) {
        while (at < layout.size() && layout[at] != key) ++at;
        if (at == layout.size()) return false;
        // Stepping past the match makes a key that comes twice fail as well.
        ++at;
    }
    return true;
}

TEST_F(Services, HalfAnHourOfPlayLeavesItsAnalyticsInTheSaveFolder) {
    StartWithTutorial({"--fps", "20"});
    // A few of Romy's steps, before the play skips the rest.
    WaitFor([](const Value& look) { return !Named(look["controls"], "Tutorial/Stage/Continue").IsNull(); }, "Romy");
    for (int step = 0; step < 3 && CanTap("Tutorial/Stage/Continue"); ++step) {
        Tap("Tutorial/Stage/Continue");
        Wait(1.5);
    }
    // Both calls of PlayUntil below count in this one variable, so the 1800 turns are the total of
    // the play before and after the quest is turned down.
    int turns = 0;
    // As soon as the quests come, before any is complete, the player turns one down; then plays on.
    PlayUntil([&](const Value& look) { return ++turns >= 1800 || !Named(look["controls"], "QuestsButton").IsNull(); },
              "the quests", 1900);
    CloseWindows();
    Tap("QuestsButton");
    Wait(1.5);
    Tap("SkipButton");
    Wait(1.5);
    Tap("Confirmation/Panel/Buttons/Right");
    Wait(1.5);
    CloseWindows();
    PlayUntil([&](const Value&) { return ++turns >= 1800; }, "half an hour", 1900);
    // The game has to end before the file is read, so that no line is still to come.
    Quit();

    // An event that is missing here fails the test, so a new kind of event needs its layout added,
    // with the keys in the order they are written.
    const std::map<std::string, std::vector<std::string>> layouts{
        {"newMaxMerge", {"mergeNumber", "timeInGame", "userLevel"}},
        {"playerLevelUp", {"level", "currentUnitLevel", "timeInGame", "levelReward"}},
        {"video_ad_watched", {"context", "timeInGame"}},
        {"video_ad_cancel", {"context", "timeInGame"}},
        {"questResult",
         {"timeToResolve", "timeToClaim", "questDouble", "questName", "resolvedFrom", "timeInGame", "currentUnitLevel",
          "questReward"}},
        {"userAction",
         {"actName", "adWatched", "gemsGained", "gemsSpent", "actReward", "actCancel", "turboSpeed", "boxAD",
          "timeInGame", "currentUnitLevel", "actContext"}},
    };
    std::set<std::string> events;
    std::set<std::string> properties;
    const std::vector<Value> lines = AnalyticsLines();
    // Without this, a missing or nearly empty file would pass the loop below with little or
    // nothing checked.
    ASSERT_GT(lines.size(), 20u);
    for (const Value& line : lines) {
        ASSERT_TRUE(line["at"].AsText().starts_with("20")) << line.ToJson();
        // A line is one of three kinds: a property with its value, an event with its params, or
        // else a screen with its class.
        if (const Value* property = line.Find("property")) {
            properties.insert(property->AsText());
            EXPECT_TRUE(line["value"].IsText());
        } else if (const Value* event = line.Find("event")) {
            const std::string name = event->AsText();
            // The step's number is cut off, so that all steps count as one entry in the set
            // checked at the end.
            events.insert(name.starts_with("tutorial_step_") ? "tutorial_step_" : name);
            const std::vector<std::string> keys = Keys(line["params"]);
            if (name.starts_with("tutorial_step_")) {
                // The prefix has 14 characters, which leaves exactly three for the step.
                EXPECT_EQ(name.size(), 17u) << name;
                EXPECT_TRUE(keys.empty());
                continue;
            }
            // This must stop the test, as layouts.at below would throw for an unknown name.
            ASSERT_TRUE(layouts.contains(name)) << line.ToJson();
            EXPECT_TRUE(IsOrderedSubsetOf(keys, layouts.at(name))) << line.ToJson();
            if (name == "userAction") EXPECT_EQ(keys.front(), "actName");
            // Three keys that are an ordered subset of a layout of three are the whole layout, so
            // here none may be left out.
            if (name == "newMaxMerge") EXPECT_EQ(keys.size(), 3u) << line.ToJson();
            if (name == "questResult") {
                // Holds for each quest result of the run: a quest resolved in another way during
                // the play would fail here.
                EXPECT_EQ(line["params"]["resolvedFrom"], "questCancel");
                // The reward is itself JSON kept as text. Only its start is compared, which leaves
                // the amount open.
                EXPECT_THAT(line["params"]["questReward"].AsText(), ::testing::StartsWith("{\"timeSkip\":"));
            }
            if (name == "playerLevelUp") {
                EXPECT_THAT(line["params"]["levelReward"].AsText(), ::testing::StartsWith("{\"Coins\":"));
            }
        } else {
            EXPECT_TRUE(line.Find("screen") && line.Find("class")) << line.ToJson();
        }
    }
    // Advert events and userAction depend on how the play goes, so they are checked when they come
    // but not demanded.
    EXPECT_THAT(events, ::testing::IsSupersetOf({"tutorial_step_", "newMaxMerge", "playerLevelUp", "questResult"}));
    EXPECT_THAT(properties, ::testing::Contains("max_merge"));
}

TEST_F(Services, MinimisingSchedulesTheRemindersThatFitTheBoardAndARestoreTakesThemBack) {
    SetRemoteWithoutBoxes({{"track_reminder_seconds", "120"}});
    Start();
    PlayUntil([](const Value& look) { return !look["track"].IsNull() && look["track"]["used"].AsInteger() >= 1; },
              "a car on the track");
    Do("away 30");
    // Keyed by id, so the order of the list does not matter, and comparing the whole map also
    // catches a reminder too many.
    std::map<std::int64_t, std::int64_t> due;
    const Value away = Look();
    for (const Value& reminder : away["reminders"].AsList()) {
        due[reminder["id"].AsInteger()] = reminder["inSeconds"].AsInteger();
        EXPECT_FALSE(reminder["title"].AsText().empty());
        EXPECT_EQ(reminder["pending"], false);
    }
    // The track has room, it earns, and nobody has been away for long; no event runs, no timer is out.
    EXPECT_EQ(due, (std::map<std::int64_t, std::int64_t>{{102, 120}, {103, 28800}, {107, 86400}, {108, 259200}}));

    PlayUntil(
        [](const Value& look) { return !look["track"].IsNull() && look["track"]["used"] == look["track"]["places"]; },
        "a full track");
    Do("away 30");
    std::set<std::int64_t> ids;
    const Value full = Look();
    for (const Value& reminder : full["reminders"].AsList()) ids.insert(reminder["id"].AsInteger());
    // Only the reminder that depended on room on the track is looked at again.
    EXPECT_FALSE(ids.contains(102));
}

// Every interstitial after the shop counts; the fourth is one of our own games.
TEST_F(Services, APromotionComesAtItsTurnPaysOnceOnDownloadAndOpensItsStorePage) {
    SetRemoteWithoutBoxes({{"interstitial_delay_seconds", "1"}, {"should_injected_ad_use_countdown", "false"}});
    Start();
    PlayUntil([this](const Value&) { return CanTap("ShopButton"); }, "the shop");
    const auto showing = [](const Value& look, std::string_view window) {
        for (const Value& id : look["windows"].AsList()) {
            if (id == window) return true;
        }
        return false;
    };
    int interstitials = 0;
    // Looks before every round, so the loop ends as soon as the promotion is up. The cap of 40
    // rounds stops a game that never shows it, which the assertion after the loop then reports.
    for (int round = 0; round < 40 && !showing(Look(), "InjectedCrossPromo"); ++round) {
        Tap("ShopButton");
        WaitFor([&](const Value& look) { return showing(look, "Shop"); }, "the shop");
        Tap("CloseButton");
        Wait(1.5);
        if (Shows("Advert")) {
            ++interstitials;
            Wait(6);
        }
    }
    const Value promotion = Look();
    ASSERT_TRUE(showing(promotion, "InjectedCrossPromo"));
    // Three adverts came before it, which makes the promotion the fourth.
    EXPECT_EQ(interstitials, 3);
    EXPECT_TRUE(Shows("Bloomyard"));
    for (const Value& text : promotion["texts"].AsList()) EXPECT_TRUE(text["fits"].AsBool()) << text.ToJson();

    // Read just before the tap, so that the difference is the download's reward alone.
    const double diamonds = Look()["wallet"]["Diamonds"].AsNumber();
    Tap("DownloadButton");
    Wait(1);
    const Value after = Look();
    EXPECT_FALSE(showing(after, "InjectedCrossPromo"));
    EXPECT_EQ(after["wallet"]["Diamonds"].AsNumber(), diamonds + 25);
    // Shows that the page opened once, and guards front() against an empty list.
    ASSERT_EQ(after["openedUrls"].AsList().size(), 1u);
    // The referrer is percent-encoded, %3D for = and %26 for &, so that its two parts stay a
    // single parameter of the address.
    EXPECT_EQ(after["openedUrls"].AsList().front().AsText(),
              "https://play.example.com/store/apps/details?id=com.example.bloomyard"
              "&referrer=utm_medium%3DWindowAd%26utm_source%3Dcars_Window_CP_interstitial");
}

bool Showing(const Value& look, std::string_view window) {
    return std::ranges::any_of(look["windows"].AsList(), [&](const Value& id) { return id == window; });
}

TEST_F(Services, InAnEventTheFifthCarsWindowInvitesToItsFullGameAndDecliningLeavesAButton) {
    // The event lasts an eighth of a day, three hours, and equal bounds leave the interval no
    // spread.
    SetRemoteWithoutBoxes({{"event_unlock_unit_level", "1"},
                           {"starting_coins", "5000"},
                           {"event_duration_days", "0.125"},
                           {"event_interval_min_days", "1"},
                           {"event_interval_max_days", "1"}});
    Start({"--fps", "20"});
    Buy(4);
    while (MergeAPair()) Wait(0.5);
    Wait(5);
    Tap("EventButton");
    Wait(0.5);
    Tap("Currency/Pill");
    // The mode alone is not enough: the change to it must be over as well before play goes on.
    WaitFor([](const Value& look) { return look["mode"] == "neon" && look["changingMode"] == false; }, "the event");
    Wait(3);
    // The button may appear only once the invitation has been declined.
    EXPECT_FALSE(CanTap("FullGameButton"));

    // The windows of new cars are closed one by one, until the fifth one's gives way to the invitation.
    for (int turn = 0; turn < 600 && !Showing(Look(), "DownloadEventFullGameVersion"); ++turn) {
        const Value look = Look();
        // Windows go first, one each turn, and the board is looked at anew after each.
        if (!look["windows"].AsList().empty()) {
            Do("back");
            Wait(0.5);
            continue;
        }
        // Reached only with no window open. A best unit of 5 here means the fifth car's window has
        // closed without the invitation following.
        ASSERT_LT(look["bestUnit"].AsInteger(), 5) << "the invitation did not come after the fifth car";
        // Merges or moves come before buying, and with neither possible a second passes before the
        // next look.
        const drive::Cells cells = drive::Cells::Read(look);
        if (const auto move = cells.BestMove()) {
            Make(*move);
        } else if (CanTap("InstantBuyButton")) {
            Buy();
        } else {
            Wait(1);
        }
    }
    ASSERT_TRUE(Showing(Look(), "DownloadEventFullGameVersion"));
    EXPECT_EQ(Look()["bestUnit"].AsInteger(), 5);
    EXPECT_TRUE(Shows("Neon Nights"));
    // The back key declines, as the close button does, and leaves the button to come back to it.
    Do("back");
    Wait(1);
    EXPECT_FALSE(Showing(Look(), "DownloadEventFullGameVersion"));

    Tap("FullGameButton");
    WaitFor([](const Value& look) { return Showing(look, "DownloadEventFullGameVersion"); }, "the invitation");
    Tap("DownloadButton");
    Wait(1);
    const Value after = Look();
    EXPECT_FALSE(Showing(after, "DownloadEventFullGameVersion"));
    // One address in all, so declining earlier opened none.
    ASSERT_EQ(after["openedUrls"].AsList().size(), 1u);
    EXPECT_EQ(after["openedUrls"].AsList().front().AsText(),
              "https://play.example.com/store/apps/details?id=com.example.neonnights"
              "&referrer=utm_medium%3DEventAd%26utm_source%3Dcars_EventInProgress_CP");
}

}  // namespace
}  // namespace test
