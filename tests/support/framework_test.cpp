/*
 * Puts a game root and the timers into a fresh engine. Restart has to make them again, because the
 * base class brings back only documents, not the objects made from them.
 */
#include "support/framework_test.h"

#include "engine/platform/application.h"
#include "framework/core/saves/loading_utility.h"

namespace test {

FrameworkTest::FrameworkTest(std::string root) : _rootType(std::move(root)) {
    MakeRoot();
}

void FrameworkTest::Restart() {
    EngineTest::Restart();
    MakeRoot();
}

void FrameworkTest::FinishLoads() {
    ASSERT_TRUE(RunUntil([] { return LoadingUtility::NumProcessesRunning() == 0; }));
}

void FrameworkTest::GoAway(double seconds) {
    Application::SetPaused(true);
    // No frame runs between pausing and resuming, so the time passes in a single jump.
    _clock.Advance(seconds);
    Application::SetPaused(false);
}

void FrameworkTest::MakeRoot() {
    Make("{name: Game, components: {" + _rootType + ": {GameVersion: settings/version}}}");
    Make("{name: Timers, components: {LocalTimerManager: {}, TimerManager: {TimerComponent: .}}}");
}

}  // namespace test
