#include <map>
#include <set>

#include "support/played_game.h"

namespace test {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr std::string_view EventButton = "EventButton";
constexpr std::string_view Toast = "ends in";

// A pool grows now and then, when it is asked for more than ever before; a leak adds to every round.
void ExpectToLevelOff(const std::vector<std::int64_t>& objects) {
    const std::size_t half = objects.size() / 2;
    std::size_t roundsThatGrew = 0;
    for (std::size_t i = half; i < objects.size(); ++i) roundsThatGrew += objects[i] > objects[i - 1];
    EXPECT_LE(roundsThatGrew, half / 2) << ::testing::PrintToString(objects);
    EXPECT_LT(objects.back(), objects[half] * 11 / 10) << ::testing::PrintToString(objects);
}

// The neon event begins with the game and lasts three hours; the next one follows a day later.
class LiveEvent : public PlayedGame {
protected:
    void StartWithEvent(Value::Map remote = {}) {
        Value values = std::move(remote);
        for (const auto& [key, value] : {std::pair{"event_unlock_unit_level", "1"},
                                         {"starting_coins", "5000"},
                                         {"event_duration_days", "0.125"},
                                         {"event_interval_min_days", "1"},
                                         {"event_interval_max_days", "1"}}) {
            if (!values.Find(key)) values.Set(key, value);
        }
        SetRemoteWithoutBoxes(values.AsMap());
        Start({"--fps", "20"});
        // Without the third car, the tutorial would come back with the main mode.
        Buy(4);
        while (MergeAPair()) Wait(0.5);
        Wait(5);
    }

    std::string Mode() { return Look()["mode"].AsText(); }
    double Amount(const char* currency) { return Look()["wallet"][currency].AsNumber(); }
    std::int64_t Objects() { return Look()["objects"].AsInteger(); }

    // The bar, whose last counter is the diamonds', counts a gain only as it lands.
    bool AreDiamondsFlyingIn() {
        const Value look = Look();
        std::string counted;
        for (const Value& text : look["texts"].AsList()) {
            if (text["path"].AsText().ends_with("Currency/Pill/Amount")) counted = text["text"].AsText();
        }
        return std::stod(counted) < look["wallet"]["Diamonds"].AsNumber();
    }

    // Only the currency bar lies over the splash.
    static bool IsUnderSplash(const Value& look) {
        return std::ranges::all_of(look["controls"].AsList(),
                                   [](const Value& control) { return control["path"].AsText().ends_with("/Pill"); });
    }

    void AwaitMode(const char* mode) {
        WaitFor([=](const Value& look) { return look["mode"] == mode && !IsUnderSplash(look); }, "the other mode");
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
    EXPECT_TRUE(IsUnderSplash(Look()));
    Tap("Currency/Pill");
    WaitFor([](const Value& look) { return look["mode"] == "neon"; }, "the event");
    EXPECT_EQ(TextOf("Counter/Amount"), "350") << "it must not roll down from the main mode's coins";
    AwaitMode("neon");
    EXPECT_TRUE(Look()["windows"].AsList().empty()) << "no shop opens in the middle of a change";
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_EQ(TextOf("EventButton/Label"), "Home");
    Wait(3);
    EXPECT_EQ(TextOf("NextCell/Line/Level"), "3");
    Buy(2);
    ASSERT_TRUE(MergeAPair());
    const std::string eventBoard = Board();
    const double eventCoins = Amount("EventCoins");
    EXPECT_LT(eventCoins, 350);

    SwitchTo("main");
    EXPECT_EQ(Board(), mainBoard);
    EXPECT_EQ(Coins(), mainCoins);
    EXPECT_EQ(BestUnit(), 3);

    Restart();
    SwitchTo("neon");
    EXPECT_EQ(Board(), eventBoard);
    EXPECT_EQ(Amount("EventCoins"), eventCoins);
}

// The vehicle events play as the neon one: building a unit in the new-unit window, racing it, calling it back and
// selling it.
class VehicleEvent : public LiveEvent, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(VehicleEvent, BuildsRacesRecallsAndSellsItsUnits) {
    const auto [mode, title] = GetParam();
    StartWithEvent({{"event_priority_order", fmt::format(R"(["{}"])", mode)}});
    SwitchTo(mode);
    Buy(2);
    DragCell(0, 1);
    WaitFor([&](const Value&) { return Shows(title); }, "the new unit's window");
    CloseWindows();
    const int unit = Cell(0)["kind"] == "unit" ? 0 : 1;
    ASSERT_EQ(Cell(unit)["level"], 2);

    const double before = Amount("EventCoins");
    SendToTrack(unit);
    EXPECT_EQ(Cell(unit)["onTrack"], true);
    Wait(12);
    EXPECT_GT(Amount("EventCoins"), before) << "a lap has paid";

    TapCell(unit);
    EXPECT_EQ(Cell(unit)["onTrack"], false);
    const double unsold = Amount("EventCoins");
    Sell(unit);
    EXPECT_EQ(Cell(unit)["kind"], "empty");
    EXPECT_GT(Amount("EventCoins"), unsold);
    EXPECT_EQ(Look()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(, VehicleEvent,
                         ::testing::Values(std::pair{"trucks", "New truck!"}, std::pair{"planes", "New plane!"},
                                           std::pair{"food", "New burger!"}, std::pair{"sports", "New player!"}),
                         [](const auto& test) { return std::string(test.param.first); });

// In the mine, the meadow and the tank camp a unit earns where it lands: it is never sent anywhere, and a tap leaves it
// be.
class InPlaceEvent : public LiveEvent, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(InPlaceEvent, ItsUnitsEarnWhereTheyLandIgnoreTapsAndAreSold) {
    const auto [mode, title] = GetParam();
    StartWithEvent({{"event_priority_order", fmt::format(R"(["{}"])", mode)}});
    SwitchTo(mode);
    EXPECT_TRUE(Look()["track"].IsNull());
    Buy(2);
    DragCell(0, 1);
    WaitFor([&](const Value&) { return Shows(title); }, "the new unit's window");
    CloseWindows();
    // The tank camp's sergeant reports on the first merge, once its window has gone.
    Wait(1);
    CloseWindows();
    const int unit = Cell(0)["kind"] == "unit" ? 0 : 1;
    ASSERT_EQ(Cell(unit)["level"], 2);

    const double before = Amount("EventCoins");
    Wait(12);
    EXPECT_GT(Amount("EventCoins"), before) << "laps have paid in the cell";
    EXPECT_GT(Look()["earningsPerSecond"].AsNumber(), 0);

    TapCell(unit);
    EXPECT_EQ(Cell(unit)["kind"], "unit");
    EXPECT_EQ(Cell(unit)["onTrack"], false);
    const double unsold = Amount("EventCoins");
    Sell(unit);
    EXPECT_EQ(Cell(unit)["kind"], "empty");
    EXPECT_GT(Amount("EventCoins"), unsold);
    EXPECT_EQ(Look()["earningsPerSecond"].AsNumber(), 0);
    EXPECT_EQ(Look()["errors"], 0);
}

// On a full board, on a tall and a wide phone, what each cell earns rises clear of the level badges of the cells
// round it, however the cells are laid out.
TEST_P(InPlaceEvent, WhatACellEarnsRisesClearOfTheBadgesRoundIt) {
    StartWithEvent({{"event_priority_order", fmt::format(R"(["{}"])", GetParam().first)}});
    SwitchTo(GetParam().first);
    Buy(12);
    for (const auto& [width, height] : {std::pair{432, 1008}, {600, 800}}) {
        Quit();
        Start({"--fps", "20", "--size", fmt::format("{}x{}", width, height)});
        DismissWindows();
        if (Mode() != GetParam().first) SwitchTo(GetParam().first);
        int amountsSeen = 0;
        for (int look = 0; look < 24; ++look) {
            Wait(0.25);
            const Value now = Look();
            for (const Value& text : now["texts"].AsList()) amountsSeen += text["path"].AsText().ends_with("/Body");
            for (const Value& pair : now["overlaps"].AsList()) {
                EXPECT_EQ(pair.ToJson().find("FloatingAmount"), std::string::npos)
                    << pair.ToJson() << " at " << width << "x" << height;
            }
        }
        EXPECT_GT(amountsSeen, 10) << width << "x" << height;
    }
}

INSTANTIATE_TEST_SUITE_P(, InPlaceEvent,
                         ::testing::Values(std::pair{"gems", "New gem!"}, std::pair{"animals", "New animal!"},
                                           std::pair{"tanks", "New tank!"}),
                         [](const auto& test) { return std::string(test.param.first); });

// The event's name on the button at home, in each language.
class EventName : public LiveEvent, public ::testing::WithParamInterface<const char*> {};

TEST_P(EventName, FitsItsButtonInEveryLanguage) {
    StartWithEvent({{"event_priority_order", fmt::format(R"(["{}"])", GetParam())}});
    for (const char* language : {"German", "Spanish", "English"}) {
        Tap("ProfileButton");
        Wait(0.6);
        Tap("LanguageButton");
        Tap(language);
        CloseWindows();
        int labels = 0;
        const Value texts = Look()["texts"];
        for (const Value& text : texts.AsList()) {
            if (!text["path"].AsText().ends_with("EventButton/Label")) continue;
            ++labels;
            EXPECT_TRUE(text["fits"] == Value(true)) << language << ": " << text["text"].AsText();
        }
        EXPECT_EQ(labels, 1) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(, EventName,
                         ::testing::Values("neon", "trucks", "planes", "gems", "animals", "food", "tanks", "sports"));

// The sports day beyond its first merge: boxes land on the tactics board, the hand merges by itself, the speed-up
// doubles what the players bring in, and the event's end pays its diamonds at home.
TEST_F(LiveEvent, TheSportsDayTakesBoxesTheHandAndTheSpeedUpToItsEnd) {
    StartWithEvent({{"event_priority_order", R"(["sports"])"},
                    {"free_unit_box_frequency", "3"},
                    {"auto_merge_unlock_level", "1"},
                    {"auto_merge", R"({"sec_free": 600})"}});
    // The speed-up button comes with the main mode's fourth car.
    for (int turn = 0; turn < 10 && BestUnit() < 4; ++turn) {
        Buy(2);
        while (MergeAPair()) Wait(0.5);
        DismissWindows();
    }
    SwitchTo("sports");
    const auto hasBox = [](const Value& look) {
        return std::ranges::any_of(look["cells"].AsList(), [](const Value& cell) { return cell["kind"] == "box"; });
    };
    WaitFor(hasBox, "a free box", 30);
    // Boxes and merges up to the fourth player.
    for (int turn = 0; turn < 60 && BestUnit() < 4; ++turn) {
        for (int cell = 0; cell < std::ssize(Look()["cells"].AsList()); ++cell) {
            if (Cell(cell)["kind"] == "box") TapCell(cell);
        }
        while (MergeAPair()) Wait(0.5);
        DismissWindows();
        Wait(1);
    }
    ASSERT_GE(BestUnit(), 4);
    for (int cell = 0; cell < std::ssize(Look()["cells"].AsList()) && Look()["track"]["used"] == 0; ++cell) {
        if (Cell(cell)["kind"] == "unit") SendToTrack(cell);
    }
    Wait(2);
    ASSERT_GT(Look()["earningsPerSecond"].AsNumber(), 0);
    Tap("SpeedUpButton");
    Tap("DiamondButton");
    Do("back");
    Wait(1);
    EXPECT_TRUE(Shows("Turbo"));
    const double before = Amount("EventCoins");
    Wait(20);
    EXPECT_GT(Amount("EventCoins"), before) << "players run and score during the speed-up";

    const int best = BestUnit();
    Tap("AutoMerge/Free");
    WaitFor([&](const Value& look) { return look["bestUnit"].AsInteger() > best; }, "the hand's merges", 60);

    const double diamonds = Amount("Diamonds");
    Away(3 * Hour);
    AwaitSummary();
    Tap("ClaimButton");
    Wait(1);
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
    EXPECT_FALSE(CanTap(EventButton));
}

// In the tank camp the sergeant radios in when a level is first reached, once the new tank's window has closed; his
// message types itself out before he can be answered, and the same level does not bring him again.
TEST_F(LiveEvent, TheTankCampsSergeantReportsOnceAfterTheNewTank) {
    const auto reports = [](const Value& look) {
        return std::ranges::count(look["windows"].AsList(), Value("SoldierReport"));
    };
    StartWithEvent({{"event_priority_order", R"(["tanks"])"}});
    SwitchTo("tanks");
    Buy(4);
    DragCell(0, 1);
    WaitFor([&](const Value&) { return Shows("New tank!"); }, "the new tank's window");
    Wait(3);
    EXPECT_EQ(reports(Look()), 0) << "not over the new tank";
    Tap("CloseButton");
    WaitFor([&](const Value& look) { return reports(look) == 1; }, "the report");
    EXPECT_FALSE(CanTap("Continue")) << "the message is still typing";
    Wait(1.2);
    EXPECT_TRUE(Shows("Two tanks rolled into one."));
    Tap("Continue");
    WaitFor([](const Value& look) { return look["windows"].AsList().empty(); }, "the report to close");

    Buy(2);
    ASSERT_TRUE(MergeAPair());
    Wait(3);
    EXPECT_TRUE(Look()["windows"].AsList().empty()) << "level 2 has reported already";
    EXPECT_EQ(Look()["errors"], 0);
}

// The supply cart on the tank camp's road pays a few minutes of the board's earnings for one tap, and no more.
TEST_F(LiveEvent, TheTankCampsSupplyCartPaysOncePerTap) {
    StartWithEvent({{"event_priority_order", R"(["tanks"])"}});
    SwitchTo("tanks");
    Buy(2);
    const auto cart = [](const Value& look) { return !Named(look["controls"], "Cart").IsNull(); };
    WaitFor(cart, "the cart", 300);
    Wait(2);
    const double perSecond = Look()["earningsPerSecond"].AsNumber();
    ASSERT_GT(perSecond, 0);
    const double before = Amount("EventCoins");
    Tap("Cart");
    Wait(1);
    const double paid = Amount("EventCoins") - before;
    EXPECT_GT(paid, 60 * perSecond) << "at least a minute's worth";
    EXPECT_FALSE(cart(Look())) << "it cannot be tapped again";
    const double after = Amount("EventCoins");
    Wait(2);
    EXPECT_LT(Amount("EventCoins") - after, 10 * perSecond);
    EXPECT_EQ(Look()["errors"], 0);
}

// The player is inside the event when it ends, or has gone home before.
class LiveEventEnd : public LiveEvent, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveEventEnd, ShowsTheSummaryAtHomePaysOnceAndWipesIt) {
    StartWithEvent();
    Buy();
    const std::string mainBoard = Board();
    EnterAndMerge();
    const double diamonds = Amount("Diamonds");
    if (!GetParam()) SwitchTo("main");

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
    // The next event in turn begins afresh, with the coins that every event shares back at their start.
    Away(25 * Hour);
    SwitchTo("trucks");
    EXPECT_EQ(Board(), ". . . . . . . .");
    EXPECT_EQ(BestUnit(), 1);
    EXPECT_EQ(Amount("EventCoins"), 350);
    EXPECT_EQ(Amount("Diamonds"), diamonds + 30);
}

INSTANTIATE_TEST_SUITE_P(, LiveEventEnd, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Inside" : "AtHome"; });

TEST_F(LiveEvent, EndingWhileTheGameIsClosedPaysOnceEvenIfTheSummaryIsCutShort) {
    StartWithEvent();
    const std::string mainBoard = Board();
    EnterAndMerge();
    const double diamonds = Amount("Diamonds");
    Quit();

    Launch({"--fps", "20", "--now", "2027-01-04T18:00:00Z"});
    AwaitSummary();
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
    Away(2 * Hour + 39 * Minute);
    EXPECT_FALSE(remindsWithin(2)) << "a mark has passed, but in the main mode";
    SwitchTo("neon");
    EXPECT_TRUE(remindsWithin(2)) << "on entering";

    Away(12 * Minute);
    Wait(0.75);
    EXPECT_TRUE(Shows("The Neon event ends in 8 min!"));
    Wait(1.25);
    EXPECT_FALSE(remindsWithin(2)) << "two marks at once make one reminder";

    const double diamonds = Amount("Diamonds");
    Away(10 * Minute);
    AwaitMode("main");
    Wait(1);
    EXPECT_TRUE(Look()["windows"].AsList().empty());
    EXPECT_EQ(Amount("Diamonds"), diamonds);
}

// Each round enters while the last reward is still flying in, and is sent home with a unit under the finger.
TEST_F(LiveEvent, EndsInTheMiddleOfADragAgainAndAgainWithoutLeavingObjectsBehind) {
    StartWithEvent(
        {{"event_duration_days", "0.00017"}, {"event_interval_min_days", "0"}, {"event_interval_max_days", "0"}});
    const std::string mainBoard = Board();
    // Each round needs a whole event, so the one that is under way is sat out.
    WaitFor([this](const Value&) { return !CanTap(EventButton); }, "the first event to end");
    std::vector<std::int64_t> objects;
    std::vector<std::string> events;
    // A new car is still being built when its event ends, and the pools of three modes take some rounds to fill;
    // with eight events, two turns of each.
    for (int round = 0; round < 18; ++round) {
        SCOPED_TRACE(round);
        Tap(EventButton);
        EXPECT_EQ(AreDiamondsFlyingIn(), round > 0);
        WaitFor([](const Value& look) { return look["mode"] != "main" && !IsUnderSplash(look); }, "the next event");
        events.push_back(Mode());
        Buy(2);
        ASSERT_TRUE(MergeAPair());
        const Value from = Cell(0);
        const Value look = Look();
        const Value to = look["track"].IsNull() ? look["bin"] : look["track"];
        Do(fmt::format("down {} {}", from["x"].AsNumber(), from["y"].AsNumber()));
        Do(fmt::format("move {} {}", to["x"].AsNumber(), to["y"].AsNumber()));
        Wait(0.3);
        ASSERT_EQ(Mode(), events.back());
        ASSERT_TRUE(Shows("Sell")) << "the drag has begun";

        AwaitSummary();
        Do("up");
        Wait(1);
        objects.push_back(Objects());
        Tap("ClaimButton");
        ASSERT_EQ(Board(), mainBoard);
        ASSERT_FALSE(Shows("Sell"));
    }
    ExpectToLevelOff(objects);
    // Each event has its turn before any comes again.
    const auto again = std::find(events.begin() + 1, events.end(), events[0]);
    ASSERT_NE(again, events.end()) << ::testing::PrintToString(events);
    const std::set<std::string> turn(events.begin(), again);
    EXPECT_EQ(turn.size(), static_cast<std::size_t>(again - events.begin())) << "none twice in a turn";
    EXPECT_THAT(turn,
                ::testing::IsSupersetOf({"neon", "trucks", "planes", "gems", "animals", "food", "tanks", "sports"}));
}

TEST_F(LiveEvent, ChangesInTheMiddleOfAutomaticMergingLeaveNoObjectsBehind) {
    StartWithEvent(
        {{"auto_merge_unlock_level", "1"}, {"auto_merge", R"({"sec_free": 600})"}, {"free_unit_box_frequency", "2"}});
    std::vector<std::int64_t> objects;
    // The best car of each mode when the hand first plays there.
    std::map<std::string, std::int64_t> firstBest;
    // The boards grow as the hand merges, and so do the pools of what that brings (new car windows, halos): enough
    // changes that the count is seen to stay put after that.
    for (int change = 0; change < 80; ++change) {
        SCOPED_TRACE(change);
        if (CanTap("AutoMerge/Free")) Tap("AutoMerge/Free");
        // Another moment of the hand's work each time. On the small main board these visits are shorter than one of
        // its merges, so a change cuts into nearly every gesture there.
        Wait(0.2 + 0.15 * (change % 7));
        DismissWindows();
        const bool entering = change % 2 == 0;
        Tap(EventButton);
        AwaitMode(entering ? "neon" : "main");
        DismissWindows();
        if (entering) objects.push_back(Objects());
        firstBest.try_emplace(Mode(), BestUnit());
    }
    ExpectToLevelOff(objects);

    // After all those changes the hand still merges in both modes, given a visit as long as a merge.
    for (const char* mode : {"main", "neon"}) {
        if (Mode() != mode) SwitchTo(mode);
        for (double waited = 0; waited < 60 && BestUnit() <= firstBest.at(mode); waited += 1) {
            DismissWindows();
            Wait(1);
        }
        DismissWindows();
        EXPECT_GT(BestUnit(), firstBest.at(mode)) << "the hand has merged in " << mode;
    }
}

}  // namespace
}  // namespace test
