/*
 * Checks the two helpers that play along with the player: the hand that points out a move after a
 * pause, and the automatic merging with its time, cooldown and videos. The hint tests compare the
 * hand's coordinates with those of cells and controls from the same kind of look. The merging
 * tests set short times in the remote values before the start, then read the countdown and the
 * board.
 */
#include "support/played_game.h"

namespace test {
namespace {

using ::testing::StartsWith;

class Hints : public PlayedGame {
protected:
    Value HandAfterAPause() {
        Wait(2.2);
        return Look()["hand"];
    }

    static bool IsNear(const Value& x, const Value& y, const Value& place) {
        // A straight-line distance: 12 across and 15 down is about 19.2 and passes, 15 and 15 is
        // about 21.2 and does not.
        return std::hypot(x.AsNumber() - place["x"].AsNumber(), y.AsNumber() - place["y"].AsNumber()) < 20;
    }
    static bool Taps(const Value& hand, const Value& place) {
        return hand["toX"].IsNull() && IsNear(hand["x"], hand["y"], place);
    }
    static bool Drags(const Value& hand, const Value& from, const Value& to) {
        return IsNear(hand["x"], hand["y"], from) && IsNear(hand["toX"], hand["toY"], to);
    }
    // The hand reaches down and to the right from its fingertip, and the price stands in the middle of the button.
    static bool TapsBesideThePrice(const Value& hand, const Value& button) {
        // The fingertip must be in the outer two thirds of the right half: on a button 300 wide,
        // between 50 and 150 from its centre.
        const double halfWidth = button["w"].AsNumber() / 2;
        const double fromCentre = hand["x"].AsNumber() - button["x"].AsNumber();
        return hand["toX"].IsNull() && fromCentre > halfWidth / 3 && fromCentre < halfWidth &&
               std::abs(hand["y"].AsNumber() - button["y"].AsNumber()) < button["h"].AsNumber() / 2;
    }
};

TEST_F(Hints, ShowTheBestMoveToAPlayerWhoHesitates) {
    SetRemoteWithoutBoxes();
    Start();
    EXPECT_TRUE(TapsBesideThePrice(HandAfterAPause(), Named(Look()["controls"], "InstantBuyButton")));

    Buy();
    EXPECT_TRUE(Look()["hand"].IsNull());
    EXPECT_TRUE(Drags(HandAfterAPause(), Cell(0), Look()["track"]));

    SendToTrack(0);
    Buy();
    // The first car is racing and cannot be merged into. A tap calls it back, so that it can pair
    // with the new one.
    EXPECT_TRUE(Taps(HandAfterAPause(), Cell(0)));

    Buy();
    EXPECT_TRUE(Drags(HandAfterAPause(), Cell(2), Cell(1)));

    // The finger stays down, and while it does no hand may appear, however long the pause.
    Do("down 5 480");
    EXPECT_TRUE(HandAfterAPause().IsNull());
}

// In the main mode and in the events alike.
class BuyHint : public Hints, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuyHint, LeavesThePriceOnTheBuyButtonToBeRead) {
    const std::string mode = GetParam();
    SetRemoteWithoutBoxes({{"event_unlock_unit_level", "1"}, {"event_priority_order", fmt::format(R"(["{}"])", mode)}});
    Start();
    if (mode != "main") {
        Tap("EventButton");
        WaitFor(
            [&](const Value& look) {
                // The mode changes while the splash still covers the controls, so the button has
                // to be there as well.
                return look["mode"] == mode && !Named(look["controls"], "InstantBuyButton").IsNull();
            },
            "the event");
    }
    const Value hand = HandAfterAPause();
    EXPECT_TRUE(TapsBesideThePrice(hand, Named(Look()["controls"], "InstantBuyButton"))) << hand.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Hints, BuyHint, ::testing::Values("main", "tanks", "sports"));

class AutoMerge : public PlayedGame {
protected:
    static constexpr std::string_view Free = "AutoMerge/Free";
    static constexpr std::string_view TimeLeft = "AutoMerge/Time/Label";

    void StartWith(std::string config) {
        SetRemoteWithoutBoxes({{"auto_merge_unlock_level", "1"}, {"auto_merge", std::move(config)}});
        Start();
    }

    int SecondsLeft() {
        const std::string text = TextOf(TimeLeft);
        // The first stoi stops at the colon: "1:05" gives 1 * 60 + 5 = 65. No label means that no
        // time is left.
        return text.empty() ? 0 : std::stoi(text) * 60 + std::stoi(text.substr(text.find(':') + 1));
    }
};

TEST_F(AutoMerge, PlaysTheBoardThenCoolsDownAndGivesItsBoxesOnlyOnce) {
    StartWith(R"({"sec_free": 40, "SecCooldown": 20})");
    Tap(Free);
    EXPECT_THAT(Board(), StartsWith("[1] [1] [1] [1]"));
    EXPECT_FALSE(CanTap(Free));

    WaitFor(
        [this](const Value& look) {
            // A new car's window can open during the merging, so each poll also closes what is
            // open.
            if (!look["windows"].AsList().empty()) Do("back");
            return TextOf(TimeLeft).empty() && look["windows"].AsList().empty();
        },
        "the time to run out", 90);
    const std::string played = Board();
    // Four cars of level 1 make two of level 2 and then one of level 3, which the helper has also
    // sent racing.
    EXPECT_THAT(played, ::testing::HasSubstr("3*"));

    // The cooldown lasts 20 s: 15 s is too early, and 15 + 6 = 21 s is enough.
    Wait(15);
    EXPECT_FALSE(CanTap(Free));
    Wait(6);
    Tap(Free);
    EXPECT_EQ(Board(), played);
}

TEST_F(AutoMerge, AVideoAddsTimeThatWaitsWhileAwayAndSurvivesARestart) {
    StartWith(R"({"SecVideo": 200})");
    Tap(Free);
    EXPECT_EQ(TextOf("AutoMerge/Video/Label"), "+200s");
    Tap("AutoMerge/Video");
    Wait(6);
    DismissWindows();
    Wait(1);
    ASSERT_GT(SecondsLeft(), 190);

    const int before = SecondsLeft();
    Away(100);
    Wait(1);
    // Had the time run on while away, about 100 s would be missing; the tolerance covers only the
    // moments of play around it.
    EXPECT_NEAR(SecondsLeft(), before, 3);

    Restart();
    EXPECT_NEAR(SecondsLeft(), before, 12);
    EXPECT_FALSE(CanTap(Free));
}

}  // namespace
}  // namespace test
