#include "drive/remote_keys.h"
#include "support/played_game.h"

namespace test {
namespace {

class Tutorial : public PlayedGame {
protected:
    bool IsRunning() { return Look()["tutorial"] == true; }

    // Waits for the hand, closing whatever windows come up meanwhile. Null if the tutorial ends first.
    Value NextGesture() {
        const auto isSettled = [this](const Value& look) {
            if (!look["windows"].AsList().empty()) Do("back");
            return look["tutorial"] != true || !look["hand"].IsNull();
        };
        const Value look = WaitFor(isSettled, "the hand");
        return look["tutorial"] == true ? look["hand"] : Value();
    }

    // Answers how many gestures it took.
    int FollowTheHand(int atMost = 20) {
        int made = 0;
        for (; made < atMost; ++made) {
            const Value hand = NextGesture();
            if (hand.IsNull()) break;
            Follow(hand);
        }
        return made;
    }
};

TEST_F(Tutorial, DoingWhatTheHandShowsLeadsToTheThirdCarAndThenToTheIdleHints) {
    StartWithTutorial();
    EXPECT_EQ(FollowTheHand(), 12);
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Board(), ::testing::StartsWith("3 "));

    Wait(2.5);
    Follow(Look()["hand"]);
    EXPECT_THAT(Board(), ::testing::StartsWith("3* "));
    WaitFor([](const Value& look) { return look["cells"].AsList()[1]["kind"] != "empty"; }, "free boxes to resume", 30);

    Quit();
    StartWithTutorial();
    EXPECT_FALSE(IsRunning());
}

TEST_F(Tutorial, TheHandOnTheBuyButtonLeavesItsPriceToBeRead) {
    StartWithTutorial();
    for (int gesture = 0; gesture < 6; ++gesture) {
        const Value hand = NextGesture();
        ASSERT_FALSE(hand.IsNull());
        const Value look = Look();
        for (const Value& control : look["controls"].AsList()) {
            // The tutorial lays a helper of the same size over the button that it asks for.
            if (!control["path"].AsText().ends_with("ButtonHelper")) continue;
            const double halfWidth = control["w"].AsNumber() / 2;
            const double fromCentre = hand["x"].AsNumber() - control["x"].AsNumber();
            if (std::abs(fromCentre) > halfWidth || std::abs(hand["y"].AsNumber() - control["y"].AsNumber()) > 60)
                continue;
            // The hand reaches down and to the right from its fingertip, and the price stands in the middle.
            EXPECT_GT(fromCentre, halfWidth / 3);
            return;
        }
        Follow(hand);
    }
    FAIL() << "the hand never pointed at the buy button";
}

// At every step, from the greeting to the goodbye, neither the tutor nor a hand that shows a tap is drawn over a text,
// the buy button's price first of all, on the shortest and the tallest screens, and where remote values bring a label
// near her from the start: the town button in the lower left corner, or an offer's cell and the prestige cell pushing
// the board down towards her. A hand that shows a drag moves over the car that it takes along.
struct TutorScreen {
    const char* Name;
    const char* Size;
    Value::Map Remote;
};

void PrintTo(const TutorScreen& screen, std::ostream* out) {
    *out << screen.Name;
}

class TutorialOnScreen : public Tutorial, public ::testing::WithParamInterface<TutorScreen> {};

TEST_P(TutorialOnScreen, NeitherTheTutorNorTheHandHidesAText) {
    SetRemote(GetParam().Remote);
    StartWithTutorial({"--size", GetParam().Size});
    int gesture = 0;
    for (Value hand = NextGesture(); !hand.IsNull(); hand = NextGesture(), ++gesture) {
        Wait(0.5);
        EXPECT_EQ(Look()["overlaps"].ToJson(), "[]") << "gesture " << gesture;
        Follow(hand);
    }
    EXPECT_EQ(gesture, 12);
}

const Value::Map TownFromTheStart{{"townversion_prestige_system_settings", R"({"_townButtonUnlockLevel": 0,
    "_prestigeResetButtonUnlocklevel": 10, "_baseRequiredPrestigeCarLevel": 10, "_prestigeRewardCarLevelOffset": 7,
    "_prestigeRewardPerCarMultiplicator": 5.0, "_cooldownTimeBetweenPrestigeProgressResets": 600.0})"}};
const Value::Map CellsBesideTheBoardFromTheStart{
    {"townversion_prestige_system_settings", R"({"_townButtonUnlockLevel": 8, "_prestigeResetButtonUnlocklevel": 10,
        "_baseRequiredPrestigeCarLevel": 1, "_prestigeRewardCarLevelOffset": 7,
        "_prestigeRewardPerCarMultiplicator": 5.0, "_cooldownTimeBetweenPrestigeProgressResets": 600.0})"},
    {"special_offers", R"({"shared": {"min_delay_hrs": 0.08, "min_show_delay_hrs": 6}, "offers_v2": [
        {"id": "offer_starter", "rq_unit_lvl": 0, "hrs": 1, "discount": 75, "dm": 100, "boxes": 8, "ad_away": true}]})"}};

INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialOnScreen,
    ::testing::Values(TutorScreen{"At540x960", "540x960", {}}, TutorScreen{"At540x1260", "540x1260", {}},
                      TutorScreen{"WithTheTownAt432x1008", "432x1008", TownFromTheStart},
                      TutorScreen{"WithTheTownAt600x800", "600x800", TownFromTheStart},
                      TutorScreen{"WithCellsBesideTheBoardAt600x800", "600x800", CellsBesideTheBoardFromTheStart}),
    [](const ::testing::TestParamInfo<TutorScreen>& info) { return info.param.Name; });

// The greeting stands left of the buy button even when the first car costs as much as the remote values allow.
TEST_F(Tutorial, TheGreetingLeavesEvenTheDearestFirstPriceInView) {
    const auto economy = std::ranges::find(drive::RemoteKeys(), "economy_definition", &drive::RemoteKey::Name);
    Value dearest = economy->Example;
    dearest.Set("BasePriceOverrides", Value::List(3, Value(2147483647)));
    SetRemote({{"economy_definition", dearest.ToJson()}});
    for (const char* size : {"432x1008", "540x960", "600x800"}) {
        StartWithTutorial({"--size", size});
        Wait(2);
        const Value look = Look();
        EXPECT_EQ(Named(look["texts"], "InstantBuyButton/Price/Amount")["text"].AsText(), "2,147M") << size;
        EXPECT_EQ(look["overlaps"].ToJson(), "[]") << size;
        Quit();
    }
}

TEST_F(Tutorial, TheHandAlsoLeadsThroughTheNewCarWindows) {
    StartWithTutorial();
    for (int gesture = 0; gesture < 20 && IsRunning(); ++gesture) {
        const auto isSettled = [](const Value& look) { return look["tutorial"] != true || !look["hand"].IsNull(); };
        if (const Value hand = WaitFor(isSettled, "the hand")["hand"]; !hand.IsNull()) Follow(hand);
    }
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(BestUnit(), 3);
}

TEST_F(Tutorial, ResumesWithTheHandShowingAfterEveryStep) {
    StartWithTutorial();
    // The greeting leaves no trace in the game, so it would come again.
    FollowTheHand(1);
    for (int step = 0; step < 10; ++step) {
        ASSERT_EQ(FollowTheHand(1), 1) << "step " << step << " on " << Board();
        Quit();
        StartWithTutorial();
    }
    EXPECT_EQ(BestUnit(), 3);
    EXPECT_FALSE(IsRunning());
}

TEST_F(Tutorial, StrayMovesChangeNothingAndNaturalOnesCount) {
    StartWithTutorial();
    FollowTheHand(3);
    const std::string twoCars = Board();
    const Value look = Look();
    for (const Value& place : {Cell(2), look["track"], look["bin"]}) Drag(Cell(1), place);
    TapAt(look["bin"]);
    Wait(1);
    EXPECT_EQ(Board(), twoCars);

    DragCell(0, 1);
    NextGesture();
    EXPECT_THAT(Board(), ::testing::StartsWith(". 2"));

    const Value farSide = Value::Map{{"x", 540 - look["track"]["x"].AsInteger()}, {"y", look["track"]["y"]}};
    Drag(Cell(1), farSide);
    EXPECT_THAT(Board(), ::testing::StartsWith(". 2*"));

    // The box opens by itself for a player who takes their time.
    FollowTheHand(1);
    Wait(12);
    EXPECT_TRUE(Shows("twin"));
    FollowTheHand();
    EXPECT_EQ(BestUnit(), 3);
}

TEST_F(Tutorial, LetsThePlayerClaimWhatWasEarnedDuringABreak) {
    StartWithTutorial();
    FollowTheHand(6);
    Away(3 * 3600);
    Wait(2);
    const Value look = Look();
    ASSERT_EQ(look["windows"].AsList().size(), 1u);
    EXPECT_TRUE(CanTap("Panel/CloseButton"));
    EXPECT_FALSE(CanTap("Skip"));

    FollowTheHand();
    EXPECT_EQ(BestUnit(), 3);
}

TEST_F(Tutorial, GetsToItsEndFromABoardThatWasPlayedAfterASkip) {
    Start();
    Buy(3);
    SendToTrack(0);
    Sell(1);
    Quit();

    StartWithTutorial();
    FollowTheHand();
    EXPECT_FALSE(IsRunning());
}

TEST_F(Tutorial, FindsItsTargetsInATallWindow) {
    StartWithTutorial({"--size", "450x1000"});
    FollowTheHand();
    EXPECT_EQ(BestUnit(), 3);
}

TEST_F(Tutorial, TeachesWithBoxesWhereTheirButtonReplacesBuying) {
    SetRemote({{"instant_box_button", true}});
    StartWithTutorial();
    EXPECT_EQ(FollowTheHand(), 15);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(BestUnit(), 3);
}

}  // namespace
}  // namespace test
