/*
 * Plays the game through its controls to check what adverts pay and when they pay nothing, from
 * the balloon's offers to the banner, the loader and the piggy bank. The tests begin with one car
 * earning on the track and falling boxes turned off, so a box on the board points to a reward. A
 * balloon's cargo varies, so the helpers decline offers until the wanted one shows.
 */
#include <algorithm>

#include "support/played_game.h"

namespace test {
namespace {

constexpr double VideoSeconds = 5;
constexpr double LongestBalloonInterval = 95;

class AdvertsPlayTest : public PlayedGame {
protected:
    // One car is out, and no boxes fall.
    void StartEarning(Value::Map remote = {}, std::vector<std::string> options = {}) {
        SetRemoteWithoutBoxes(std::move(remote));
        Start(std::move(options));
        Buy();
        SendToTrack(0);
    }

    Value WaitForControl(std::string_view name, double maxSeconds) {
        const auto isThere = [&](const Value& look) { return !Named(look["controls"], name).IsNull(); };
        return Named(WaitFor(isThere, name, maxSeconds)["controls"], name);
    }
    void TapBalloon() {
        WaitForControl("BalloonButton", LongestBalloonInterval);
        Wait(2);
        Tap("BalloonButton");
        WaitForControl("VideoButton", 2);
    }
    // Declines balloons until one brings what that text describes.
    void OpenBalloonWith(std::string_view cargo) {
        // Twelve tries bound the search; if none fits, the throw ends the test instead of letting
        // later taps work on the wrong offer.
        for (int tries = 0; tries < 12; ++tries) {
            TapBalloon();
            if (Shows(cargo)) return;
            Tap("CloseButton");
            Wait(1);
        }
        throw std::runtime_error("No balloon brought that");
    }
    void WatchVideo() {
        Tap("VideoButton");
        FinishVideo(VideoSeconds + 1);
    }

    bool IsBalloonWindowOpen() { return Look()["windows"].ToJson() == R"(["Balloon"])"; }
    double EarningsPerSecond() { return Look()["earningsPerSecond"].AsNumber(); }
    std::ptrdiff_t Boxes() { return std::ranges::count(Board(), '['); }
};

TEST_F(AdvertsPlayTest, AWatchedVideoBringsFourGoldenBoxesOnceAndTheQueueSurvivesARestart) {
    StartEarning();
    OpenBalloonWith("golden boxes");
    WatchVideo();
    Wait(3);
    // The bought car still takes up cell 0, so with 4 cells there are 3 free: three boxes land and
    // the fourth has to wait.
    const auto freeCells = std::ssize(Look()["cells"].AsList()) - 1;
    ASSERT_LT(freeCells, 4) << "some boxes must have to wait";
    EXPECT_EQ(Boxes(), freeCells);

    Restart();
    int delivered = 0;
    // Starts at cell 1 to leave the earning car alone. The limit of 10 ends the loop if boxes keep
    // coming, so that a repeated reward shows as a wrong count and not as a hang.
    for (int cell = 1; cell <= freeCells; ++cell) {
        // Each sale makes room for a box that is still waiting.
        while (Cell(cell)["kind"] != "empty" && delivered < 10) {
            if (Cell(cell)["kind"] == "box") TapCell(cell);
            Wait(1);
            Sell(cell);
            Wait(1);
            ++delivered;
        }
    }
    EXPECT_EQ(delivered, 4);
}

TEST_F(AdvertsPlayTest, TheBalloonsMultiplierLastsAMinuteAcrossARestartAndHoldsTheNextBalloonBack) {
    StartEarning();
    OpenBalloonWith("five times");
    const double usual = EarningsPerSecond();
    const double diamonds = Look()["wallet"]["Diamonds"].AsNumber();
    Tap("DiamondButton");
    Wait(1);
    EXPECT_EQ(EarningsPerSecond(), 5 * usual);

    Restart();
    EXPECT_EQ(Look()["wallet"]["Diamonds"].AsNumber(), diamonds - 3);
    // Ten steps of 5 seconds reach about 51 seconds after the purchase, still inside the minute;
    // the 12 seconds after them lead to about 63, past its end. Changed waits must stay on their
    // side of 60.
    for (int step = 0; step < 10; ++step) {
        Wait(5);
        EXPECT_FALSE(CanTap("BalloonButton"));
    }
    EXPECT_EQ(EarningsPerSecond(), 5 * usual);
    Wait(12);
    EXPECT_EQ(EarningsPerSecond(), usual);
}

TEST_F(AdvertsPlayTest, ABalloonThatIsLeftAloneFliesOffAndAnotherComes) {
    StartEarning();
    WaitForControl("BalloonButton", LongestBalloonInterval);
    Wait(23);
    EXPECT_FALSE(CanTap("BalloonButton"));
    WaitForControl("BalloonButton", LongestBalloonInterval);
}

TEST_F(AdvertsPlayTest, ACancelledVideoPaysNothingAndTheOfferStands) {
    StartEarning();
    OpenBalloonWith("golden boxes");

    Tap("VideoButton");
    Wait(VideoSeconds - 1);
    EXPECT_EQ(Look()["controls"].AsList().size(), 1u) << "the advert covers all but its own close button";
    Tap("CloseButton");
    // Waits past the moment when the video would have ended, 4 + 5 seconds against 5, so that a
    // reward paid in spite of the closing would still show in the count of boxes at the end.
    Wait(VideoSeconds);
    EXPECT_TRUE(IsBalloonWindowOpen());

    // Neither time in the background nor the back key gets round the countdown, and the key stays with the advert.
    Tap("VideoButton");
    Away(20);
    Do("back");
    Wait(VideoSeconds + 1);
    EXPECT_TRUE(IsBalloonWindowOpen());

    Tap("CloseButton");
    Wait(3);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(AdvertsPlayTest, WithNoVideoTheButtonSaysSo) {
    StartEarning({{"advert_supply", "NoFill"}});
    TapBalloon();
    Tap("VideoButton");
    Wait(0.3);
    EXPECT_TRUE(Shows("later"));
    Wait(VideoSeconds + 1);
    EXPECT_TRUE(IsBalloonWindowOpen());
}

TEST_F(AdvertsPlayTest, AVideoThatFailsSaysSoAndPaysNothing) {
    StartEarning({{"advert_supply", "FailToShow"}});
    TapBalloon();
    Tap("VideoButton");
    Wait(0.5);
    EXPECT_TRUE(Shows("didn't finish"));
    Wait(VideoSeconds + 1);
    EXPECT_TRUE(IsBalloonWindowOpen());
    EXPECT_TRUE(CanTap("VideoButton"));
}

TEST_F(AdvertsPlayTest, TheLoaderWaitsForAVideoOnlyWhenOfflineEarningsAreDueAndNotForLong) {
    StartEarning({{"advert_supply", "NoFill"}});
    const auto isLoadedAfter = [this](double seconds) {
        Wait(seconds);
        return Look()["screen"] == "Main";
    };
    Quit();
    Launch();
    EXPECT_TRUE(isLoadedAfter(4));

    Quit();
    Launch({"--now", "2027-01-05T12:00:00Z"});
    // The waits add up: these two checks look at 4 and then 8 seconds after the launch.
    EXPECT_FALSE(isLoadedAfter(4));
    EXPECT_TRUE(isLoadedAfter(4));
}

TEST_F(AdvertsPlayTest, TheBannerComesAtItsLevelAndCoversNoControl) {
    StartEarning({{"banner_min_lvl", "2"}});
    EXPECT_FALSE(Shows("Advert"));
    PlayUntilUnitLevel(5);

    for (const int height : {960, 1260}) {
        SCOPED_TRACE(height);
        Quit();
        Start({"--size", fmt::format("540x{}", height)});
        DismissWindows();
        EXPECT_TRUE(Shows("Advert"));
        const Value look = Look();
        ASSERT_FALSE(Named(look["controls"], "SpeedUpButton").IsNull());
        // The banner is taken to fill the lowest 6% of the height, so it begins at 902.4 of 960. A
        // control's y is its centre, hence half its height is added to reach its lower edge.
        const double bannerTop = height * 0.94;
        for (const Value& control : look["controls"].AsList()) {
            EXPECT_LE(control["y"].AsNumber() + control["h"].AsNumber() / 2, bannerTop) << control.ToJson();
        }
    }
}

TEST_F(AdvertsPlayTest, ThePiggyBankPaysAFewMinutesOfEarningsOnce) {
    StartEarning();
    const double perMinute = 60 * EarningsPerSecond();
    WaitForControl("Piggy", 450);
    Wait(3);
    const Value piggy = WaitForControl("Piggy", 1);
    const double before = Coins();
    // Earnings go on between the readings, so ranges are compared and not exact sums: at 10 coins
    // a second a minute is 600, the first tap must bring 900 to 3060 and the second, at the same
    // place, less than 300.
    TapAt(piggy);
    const double gain = Coins() - before;
    EXPECT_GE(gain, 1.5 * perMinute);
    EXPECT_LE(gain, 5.1 * perMinute);

    TapAt(piggy);
    EXPECT_LT(Coins() - before - gain, perMinute / 2);
}

}  // namespace
}  // namespace test
