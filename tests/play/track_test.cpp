/*
 * Tests what cars on the track earn while the game runs, is away, is closed or gets killed, and
 * how boosts multiply it. Each test first plays until cars are earning, then moves the clock with
 * Away or a new start time. It compares the change in coins with the rate times the seconds. Since
 * the cars keep earning during the checks, most amounts are given a margin counted in seconds of
 * income.
 */
#include "engine/core/date_time.h"
#include "support/played_game.h"

namespace test {
namespace {

constexpr double Hour = 3600;

// A player who has merged, and has cars out on the track.
class TrackPlay : public PlayedGame {
protected:
    void StartWithCarsOut(int unitLevel) {
        SetRemoteWithoutBoxes();
        Start();
        PlayUntil(
            [&](const Value& look) {
                return look["bestUnit"].AsInteger() >= unitLevel && look["earningsPerSecond"].AsNumber() > 0;
            },
            "cars on the track");
        DismissWindows();
    }

    double Rate() { return Look()["earningsPerSecond"].AsNumber(); }
    double Diamonds() { return Look()["wallet"]["Diamonds"].AsNumber(); }
    bool NoWindowIsOpen() { return Look()["windows"].AsList().empty(); }

    // Answers the plain amount that the window offers.
    double AwaitOffer() {
        WaitFor([&](const Value&) { return CanTap("OfflineEarnings/Panel/ClaimButton"); }, "the offer");
        std::string digits = TextOf("Earned/Value");
        // Without this, std::stod would stop at the first comma and read "1,234" as 1.
        std::erase(digits, ',');
        return std::stod(digits);
    }

    // The cars go on lapping meanwhile, which is what the margin is for.
    void ExpectPaid(double amount, const std::function<void()>& choose) {
        // Has to be read before the choice is made, as the payment may arrive at once.
        const double before = Coins();
        choose();
        WaitFor([](const Value& look) { return look["windows"].AsList().empty(); }, "the windows to close");
        Wait(2);
        // Accepts from exactly the amount up to 30 seconds of income more, but never less than was
        // offered.
        EXPECT_NEAR(Coins() - before, amount + Rate() * 15, Rate() * 15);
    }

    void WatchVideo() {
        Tap("VideoButton");
        FinishVideo(6);
    }
};

TEST_F(TrackPlay, AMinuteAwayPaysSilentlyAndAClockSetBackTakesNothing) {
    StartWithCarsOut(2);
    double before = Coins();
    Away(60);
    Wait(1);
    // The 60 seconds away plus about 3 of play around them, so 59.9 to 66.1 seconds of income
    // pass.
    EXPECT_NEAR(Coins() - before, Rate() * 63, Rate() * 3.1);
    EXPECT_TRUE(NoWindowIsOpen());

    before = Coins();
    Away(-24 * Hour);
    Wait(1);
    // Only the seconds played may be paid. A day taken back would be far below the lower bound of
    // about zero.
    EXPECT_NEAR(Coins() - before, Rate() * 3, Rate() * 3.1);
    EXPECT_TRUE(NoWindowIsOpen());
}

TEST_F(TrackPlay, EachChoiceAfterThreeHoursAwayPaysItsAmount) {
    StartWithCarsOut(2);
    const double diamonds = Diamonds();
    Away(3 * Hour);
    // Three hours away are worth one at the full rate: 0.5 for the first hour and 2 * 0.25 for the
    // other two.
    const double offer = AwaitOffer();
    // Half the rate for the first hour, and a quarter after that.
    EXPECT_NEAR(offer, Rate() * Hour, Rate());
    ExpectPaid(offer, [&] { Tap("ClaimButton"); });

    Away(3 * Hour);
    AwaitOffer();
    // The rate has not changed, so the first offer also serves as the measure for the later ones:
    // the video pays double and the diamonds triple.
    ExpectPaid(2 * offer, [&] {
        WatchVideo();
        DismissWindows();
    });

    Away(3 * Hour);
    AwaitOffer();
    ExpectPaid(3 * offer, [&] { Tap("DiamondButton"); });
    EXPECT_EQ(Diamonds(), diamonds - 3);

    Away(3 * Hour);
    AwaitOffer();
    // Leaving the window by the back key still pays the plain amount.
    ExpectPaid(offer, [&] { Do("back"); });
}

TEST_F(TrackPlay, AMonthWithTheGameClosedPaysNoMoreThanADayAway) {
    StartWithCarsOut(2);
    Away(24 * Hour);
    const double cap = AwaitOffer();
    ExpectPaid(cap, [&] { Tap("ClaimButton"); });

    Quit();
    // The new session starts at the given time, so everything since the last one counts as time
    // away.
    Start({"--now", "2027-02-05T12:00:00Z"});
    EXPECT_EQ(AwaitOffer(), cap);
}

TEST_F(TrackPlay, AClockMovedATrillionSecondsOnOffersADayAndClosesAgain) {
    StartWithCarsOut(2);
    Away(24 * Hour);
    const double cap = AwaitOffer();
    ExpectPaid(cap, [&] { Tap("ClaimButton"); });

    // More than 31,000 years. The offer must still be exactly that of one day.
    Away(1e12);
    EXPECT_EQ(AwaitOffer(), cap);
    ExpectPaid(cap, [&] { Tap("ClaimButton"); });
    // Shows that the board takes taps again and that no other window is left open.
    Tap("ProfileButton");
    Wait(1);
    EXPECT_THAT(Look()["windows"].AsList(), ::testing::ElementsAre("PlayerProfile"));
}

// The session ends in the middle of a frame, as with a kill or a power cut; the next one starts at that moment.
TEST_F(TrackPlay, AKillAfterTenMinutesOfRacingLosesAtMostTheLastTwoSecondsOfIncome) {
    StartWithCarsOut(2);
    Wait(3);
    const double rate = Rate();
    const double before = Coins();
    const std::string start = Look()["now"].AsText();
    Do("die 600");
    // The session dies at 600 seconds, within this longer wait, which therefore has to throw.
    EXPECT_THROW(Wait(700), std::runtime_error);
    // Starting at the very moment of death leaves no time away, so all the coins gained come from
    // racing.
    Start({"--now", (DateTime::Parse(start).value() + TimeSpan::FromSeconds(600)).ToString()});
    EXPECT_EQ(Rate(), rate);
    EXPECT_GE(Coins() - before, rate * 598);
    EXPECT_LE(Coins() - before, rate * 602) << "the minutes raced are not paid again as time away";
}

TEST_F(TrackPlay, SpeedUpAndNitroAreBoughtSurviveARestartAndRunOut) {
    StartWithCarsOut(4);
    const double rate = Rate();
    const double diamonds = Diamonds();

    Tap("SpeedUpButton");
    Tap("VideoButton");
    Tap("Advert/Screen/CloseButton");
    Tap("SpeedUp/Panel/CloseButton");
    Wait(1);
    EXPECT_EQ(Rate(), rate) << "a cancelled video adds nothing";
    EXPECT_FALSE(Shows("Turbo"));

    Tap("SpeedUpButton");
    Tap("DiamondButton");
    Do("back");
    Wait(1);
    EXPECT_EQ(Diamonds(), diamonds - 3);
    EXPECT_EQ(Rate(), 2 * rate);
    EXPECT_TRUE(Shows("Turbo"));

    Tap("SpeedUpButton");
    for (int i = 0; i < 6; ++i) {
        Wait(3);
        WatchVideo();
    }
    Tap("SpeedUp/Panel/CloseButton");
    Wait(1);
    // The six videos raise the doubled rate to three times the plain one, not to a multiple of the
    // double.
    EXPECT_EQ(Rate(), 3 * rate);
    EXPECT_TRUE(Shows("Nitro"));

    // Opened again and closed untouched, the window announces nothing.
    Wait(5);
    Tap("SpeedUpButton");
    Tap("SpeedUp/Panel/CloseButton");
    Wait(0.5);
    EXPECT_FALSE(Shows("Nitro"));
    EXPECT_FALSE(Shows("Turbo"));

    Restart();
    EXPECT_EQ(Rate(), 3 * rate);
    EXPECT_THAT(TextOf("SpeedUpButton/Time"), ::testing::StartsWith("01:")) << "the time left of nitro";

    // Nitro has less than two minutes left, so 170 seconds end it, while the longer turbo goes on
    // and the rate falls back to double.
    Away(170);
    Wait(1);
    EXPECT_EQ(Rate(), 2 * rate);
    EXPECT_THAT(TextOf("SpeedUpButton/Time"), ::testing::StartsWith("13:"));

    Away(Hour);
    // An hour outlasts turbo as well, and brings up the offer for time away, which has to be
    // claimed first.
    Tap("ClaimButton");
    Wait(1);
    EXPECT_EQ(Rate(), rate);
    EXPECT_EQ(TextOf("SpeedUpButton/Label"), "Speed up");
}

}  // namespace
}  // namespace test
