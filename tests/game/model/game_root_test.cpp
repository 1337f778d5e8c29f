/*
 * Checks when the game root runs delayed calls, which of several competing hints shows, in what
 * order global-data callbacks run, and how AngleRange wraps around zero. The fixture tests step
 * the game with RunFrames or RunSeconds and compare what their callbacks recorded in between, so
 * the order of steps and expectations matters.
 */
#include "game/model/root/angle_range.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using GameRootTest = ModelTest;

TEST_F(GameRootTest, DelayedCallsCountFramesOrRealSeconds) {
    std::vector<std::string> calls;
    const auto note = [&](const char* name) { return Action(this, [&calls, name] { calls.push_back(name); }); };
    const Ref<TavrinGame> root = TavrinGame::Instance();
    // With time scaled to zero, only a delay in real seconds can still run out. The number's type
    // picks the meaning: 1.5f is seconds, 3 is frames.
    Time::SetScale(0);
    root->WaitAndInvoke(1.5f, note("seconds"));
    root->WaitAndInvoke(3, note("frames"));
    root->WaitAndInvoke(0, note("at once"));
    // A null callback is accepted and must not stop the other calls from running.
    root->DoOnNextFrame(nullptr);

    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("at once"));
    RunFrames(1);
    EXPECT_EQ(calls.back(), "frames");
    RunSeconds(1.3);
    EXPECT_EQ(calls.back(), "frames");
    RunSeconds(0.3);
    EXPECT_EQ(calls.back(), "seconds");
}

TEST_F(GameRootTest, OnlyTheMostImportantHintShows) {
    std::map<int, Ref<MutuallyExclusiveSceneObject>> hints;
    // The order is mixed so that the last hint activated is not the winner; the lowest number
    // wins.
    for (const int priority : {3, 1, 2}) {
        hints[priority] = Make<MutuallyExclusiveSceneObject>();
        hints[priority]->PriorityForMutex = priority;
        hints[priority]->TrySetActive(true);
    }
    const auto shown = [&] {
        std::vector<int> priorities;
        for (const auto& [priority, hint] : hints) {
            if (hint && hint->IsActiveMutex()) priorities.push_back(priority);
        }
        return priorities;
    };

    hints[1]->TrySetActive(true);
    EXPECT_THAT(shown(), ElementsAre(1));
    hints[1]->TrySetActive(false);
    EXPECT_THAT(shown(), ElementsAre(2));
    // A destroyed hint must give way like a deactivated one.
    hints[2]->Object().DestroyNow();
    EXPECT_THAT(shown(), ElementsAre(3));
}

TEST_F(GameRootTest, GlobalDataLoadsAfterTheFetchAndThenCallsBackByPriority) {
    RestartUnloaded();
    std::string calls;
    const auto note = [&](char name) { return Action(this, [&calls, name] { calls += name; }); };
    // Three registrations give two 'r' calls: the repeat at the same priority adds none, the one
    // at Late does.
    const Action repeated = note('r');
    GlobalData::DoWhenLoaded(note('z'), CallOrderPriority::VeryLate);
    GlobalData::DoWhenLoaded(repeated);
    GlobalData::DoWhenLoaded(repeated);
    GlobalData::DoWhenLoaded(repeated, CallOrderPriority::Late);
    GlobalData::DoWhenLoaded(note('a'), CallOrderPriority::Early);
    const Ref<WaitForDataToLoad> loader = Make<WaitForDataToLoad>();

    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(calls, "");
        RunFrames();
        progress.push_back(loader->GetLoadingProgress());
    }
    EXPECT_THAT(progress, ElementsAre(0, 0.4f, 1));
    GlobalData::DoWhenLoaded(note('!'));
    EXPECT_EQ(calls, "arrz!");
}

TEST(AngleRangeTest, MayPassThroughZero) {
    // Angles are taken modulo 360: 345 is -15, and 540 is 180. Adding 360 to -1e-9f rounds to
    // exactly 360 in a float, which still has to count as 0.
    const std::tuple<AngleRange, float, bool> cases[] = {
        {{350, 10}, 355, true}, {{350, 10}, 0, true},   {{350, 10}, 10, true}, {{350, 10}, 20, false},
        {{-30, 30}, 345, true}, {{10, 350}, 540, true}, {{10, 350}, 5, false}, {{0, 10}, -1e-9f, true}};
    for (const auto& [range, angle, inside] : cases) EXPECT_EQ(range.Contains(angle), inside) << angle;
}

}  // namespace
}  // namespace test
