/*
 * Runs simulated players through a first sitting and through weeks of daily visits, then holds the
 * resulting diary to time limits for units, prestige, events and waits. Each test gets its own
 * save directory and a fixed seed, and fails as well if the engine logged an error meanwhile.
 */
#include <gmock/gmock.h>

#include "content/content_build.h"
#include "engine/core/log.h"
#include "pace/runs.h"

namespace test {
namespace {

using namespace pace;

// The targets of docs/pacing.md. Each failure prints the table that tavrin-pace would.
class Pacing : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::Log::ErrorCount(), _errorsBefore); }

    drive::SessionOptions Options() const { return {.SaveDirectory = _saves.Path(), .Seed = 1, .FramesPerSecond = 10}; }

private:
    content::ScratchDirectory _saves;
    // Read while the fixture is built, before the test body, so errors counted earlier in the same
    // process are not blamed on this test.
    int _errorsBefore = engine::Log::ErrorCount();
};

TEST_F(Pacing, TheFirstMinutesByTouchAreBusy) {
    const Diary diary = PlayFirstSitting(Options(), 5 * Minute);
    SCOPED_TRACE(TableOfTimes(diary));
    EXPECT_LE(diary.TimeOfUnit(2), 30);
    EXPECT_LE(diary.TimeOfUnit(6), 10 * Minute);
    EXPECT_LE(diary.LongestWait, 30);
}

TEST_F(Pacing, TheFirstSittingEndsInAPrestigeAfterAboutAnHour) {
    const Diary diary = ReckonFirstSitting(Options(), 2 * Hour);
    SCOPED_TRACE(TableOfTimes(diary));
    EXPECT_LE(diary.TimeOfUnit(8), 30 * Minute);
    EXPECT_LE(diary.LongestWait, 30);
    EXPECT_GE(diary.TimeOfFirstPrestige(), 45 * Minute);
    EXPECT_LE(diary.TimeOfFirstPrestige(), 2 * Hour);
}

TEST_F(Pacing, DailyVisitsBringSomethingNewEachDayAndLastForWeeks) {
    const Diary diary = ReckonDailyVisits(Options(), 45);
    SCOPED_TRACE(TableOfDays(diary));
    // Fails also when no event came at all, since the matcher wants a filled optional.
    EXPECT_THAT(diary.FirstEvent, ::testing::Optional(::testing::Lt(2 * Day)));
    for (int day = 1; day <= 14; ++day) {
        EXPECT_TRUE(!diary.NewUnitsOnDay(day).empty() || diary.BuildingsOnDay(day) > 0) << "day " << day;
    }
    // A band with two ends: reaching unit 40 on day 10 would fail as too soon.
    EXPECT_GE(diary.TimeOfUnit(40), 21 * Day);
    EXPECT_LE(diary.TimeOfUnit(40), 45 * Day);
    // Coins always have a use: rarely does the player hold much more than all that is worth buying.
    EXPECT_GT(diary.PlayedSeconds, 0);
    EXPECT_LT(diary.IdleCoinShare(), 0.1);
}

}  // namespace
}  // namespace test
