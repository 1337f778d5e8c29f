/*
 * Runs coroutines on a component and checks when they resume, how they end and where their
 * exceptions go. The small routines of the fixture write to a shared trace, and Take returns what
 * was noted since the last call. The later tests cover how long frames and time set aside count
 * towards the frame's step.
 */
#include "support/engine_test.h"
#include "support/scripted.h"

namespace test {
namespace {

class RoutineTest : public EngineTest {
protected:
    // Notes "name(" before the wait and "name)" after it, so an unclosed bracket in the trace
    // means that the routine never got past its wait.
    Routine NoteAround(std::string name, Wait wait) {
        _trace.Note(name + '(');
        co_await wait;
        _trace.Note(name + ')');
    }

    Routine Outer(Routine inner) {
        try {
            co_await std::move(inner);
            _trace.Note("outer");
        } catch (const std::runtime_error& error) {
            _trace.Note(error.what());
        }
    }

    // Waits a frame first, so that the exception comes out of a resumed routine and not out of
    // StartRoutine.
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Follow(RoutineHandle other) {
        co_await other;
        _trace.Note("followed");
    }

    Trace _trace;
    const Ref<Component> _host = Make<Component>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsOwnFrame) {
    Time::SetScale(0.5f);
    // Functions and not finished waits, because the last case must read the frame count just
    // before its routine starts.
    const std::pair<std::function<Wait()>, int> cases[] = {
        {NextFrame, 1},
        {EndOfFrame, 1},
        {[] { return Seconds(0); }, 1},
        {[] { return Seconds(0.5); }, 60},
        {[] { return RealSeconds(0.5); }, 30},
        {[] { return Until([] { return true; }); }, 0},
        {[] { return Until([due = Time::FrameCount() + 7] { return Time::FrameCount() == due; }); }, 7},
    };
    for (const auto& [wait, expectedFrames] : cases) {
        const RoutineHandle routine = _host->StartRoutine(NoteAround("", wait()));
        int frames = 0;
        for (; routine.IsRunning() && frames < 100; ++frames) RunFrames();
        EXPECT_EQ(frames, expectedFrames);
    }
}

TEST_F(RoutineTest, StartedInAnUpdateItReachesThatFramesEndButNotItsNextFrame) {
    const auto startBoth = [&](Scripted&) {
        _host->StartRoutine(NoteAround("next", NextFrame()));
        _host->StartRoutine(NoteAround("end", EndOfFrame()));
    };
    AddScripted(_host->Object(), std::make_shared<Trace>(), {{"Update", startBoth}});
    RunFrames();
    // "next)" is missing here, since NextFrame does not count the frame in which the wait began.
    EXPECT_EQ(_trace.Take(), "next( end( end)");
    RunFrames();
    EXPECT_EQ(_trace.Take(), "next)");
}

TEST_F(RoutineTest, ANestedRoutineRunsInPlaceAndHandsOnItsException) {
    // The inner routine starts before StartRoutine returns. When its wait ends, inner, outer and
    // follower all finish in the same frame.
    _host->StartRoutine(Follow(_host->StartRoutine(Outer(NoteAround("inner", Seconds(1))))));
    EXPECT_EQ(_trace.Take(), "inner(");
    RunSeconds(1);
    EXPECT_EQ(_trace.Take(), "inner) outer followed");

    _host->StartRoutine(Outer(Fail()));
    const RoutineHandle uncaught = _host->StartRoutine(Fail());
    RunFrames();
    // Outer catches the first exception and notes its text. The second has no one to catch it, so
    // it ends its routine and is reported.
    EXPECT_EQ(_trace.Take(), "broken");
    EXPECT_FALSE(uncaught.IsRunning());
    ExpectError("broken");
}

TEST_F(RoutineTest, EndsWhenStoppedOrDeactivatedButNotWhenDisabled) {
    _host->StartRoutine(NoteAround("stopped", NextFrame())).Stop();
    _host->StartRoutine(NoteAround("deactivated", NextFrame()));
    _host->Object().SetActive(false);
    // Started on an inactive object, this one never runs its first line, so the trace lacks
    // "inactive(".
    _host->StartRoutine(NoteAround("inactive", NextFrame()));
    _host->Object().SetActive(true);
    _host->StartRoutine(NoteAround("disabled", NextFrame()));
    _host->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(_trace.Take(), "stopped( deactivated( disabled( disabled)");
}

TEST_F(RoutineTest, SteppingByHandIgnoresTheWaits) {
    Routine routine = Outer(NoteAround("inner", Seconds(100)));
    // Creating a routine runs none of its body. The first Step goes as far as the wait, and the
    // second passes it and reaches the end, which returns false.
    EXPECT_EQ(_trace.Take(), "");
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(_trace.Take(), "inner( inner) outer");
}

TEST_F(RoutineTest, ALongFrameCountsInFullOnlyForRealTime) {
    RunFrame(3600);
    // Game time is capped per frame, while real time keeps the whole hour.
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
    EXPECT_DOUBLE_EQ(Time::RealDelta(), 3600);
    EXPECT_DOUBLE_EQ(Time::Real(), 3600);
}

// Time set aside in one frame, by guards within guards, is left out of the next frame's step alone.
TEST_F(RoutineTest, TimeSetAsideIsLeftOutOfTheNextStepOnce) {
    RunFrames();
    {
        const Time::SetAside loading;
        _clock.Advance(0.1);
        {
            const Time::SetAside within;
            _clock.Advance(0.05);
        }
    }
    RunFrame(0.02);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.02f);
    // 0.1 + 0.05 + 0.02: real time includes what was set aside, with the inner guard's share
    // counted once.
    EXPECT_NEAR(Time::RealDelta(), 0.17, 1e-9);
    RunFrame(0.02);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.02f);
}

}  // namespace
}  // namespace test
