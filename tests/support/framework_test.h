#pragma once

#include "framework/core/root/game.h"
#include "framework/core/timers/timer_manager.h"
#include "support/engine_test.h"

namespace test {

using namespace framework;

// An engine with a game root and a timer manager; the saving manager joins the root with the first dirty storage.
// Storages that a fixture holds must be dropped before Restart.
class FrameworkTest : public EngineTest {
protected:
    // `root` is the type name of the root component.
    explicit FrameworkTest(std::string root = "DefaultGame");

    // Quits as a player would, and starts again with a new root and timer manager.
    void Restart();
    // Runs frames until the load queue is empty.
    void FinishLoads();
    // Pauses, lets that much time pass and resumes.
    void GoAway(double seconds);

    static ITimerManager& Timers() { return *TimerManager::Active(); }

private:
    void MakeRoot();

    std::string _rootType;
};

}  // namespace test
