/*
 * Checks that engagement time grows only while the game is in the foreground, on a clock that the
 * tests move by hand. The time is kept in the app data and so outlives a restart.
 */
#include "game/model/engagement/engagement_time_tracker.h"
#include "support/model_test.h"

namespace test {
namespace {

class EngagementTimeTest : public ModelTest {
protected:
    // Tracking starts on a whole second.
    void StartTracking() {
        StartMode();
        RunFrames();
        _clock.SetUtc(DateTime::FromUnixSeconds(std::floor(Time::UtcNow().UnixSeconds())));
    }
};

TEST_F(EngagementTimeTest, CountsOnlyTheTimeInTheForeground) {
    EXPECT_EQ(Engagement::Time(), std::nullopt);
    StartTracking();
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(5);
    RunSeconds(65.2);
    EXPECT_EQ(Engagement::Time(), 65);
    // The saved record lags behind the live count: 60 of 65 seconds are stored so far.
    EXPECT_EQ(GlobalData::AppData()->EngagementTimeSO->RecordedTimeSeconds, 60);

    GoAway(1000);
    RunSeconds(5);
    Restart();
    _clock.Advance(1000);
    StartTracking();
    // 65.2 + 5 seconds make 70; neither absence of 1000 seconds counts.
    EXPECT_EQ(Engagement::Time(), 70);
}

TEST_F(EngagementTimeTest, AClockSetBackCountsAsNoTime) {
    StartTracking();
    RunSeconds(30.5);
    _clock.SetUtc(Time::UtcNow().AddHours(-1));
    EXPECT_EQ(Engagement::Time(), 30);
    GoAway(1);
    EXPECT_EQ(Engagement::Time(), 30);
}

TEST_F(EngagementTimeTest, ASaveWithoutARecordIsTrackedOnlyIfThePlayerIsNew) {
    GlobalData::AppData()->EngagementTimeSO = nullptr;
    StartTracking();
    EXPECT_EQ(Engagement::Time(), 0);

    // A discovered level of 5 marks a player who isn't new.
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(5);
    Restart();
    GlobalData::AppData()->EngagementTimeSO = nullptr;
    StartTracking();
    EXPECT_EQ(Engagement::Time(), std::nullopt);
}

}  // namespace
}  // namespace test
