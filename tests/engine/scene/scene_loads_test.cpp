/*
 * Loads scenes through the queue behind Scenes::Load and counts the frames they take. A load moves
 * on only as frames run, and its Operation reports progress and completion. One test loads the
 * same wide scene at four priorities; the other queues loads and an unload together, with a faulty
 * scene among them.
 */
#include "engine/scene/scene_loads.h"

#include "engine/core/fields.h"
#include "support/engine_test.h"

namespace test {
namespace {

// Four roots of thirty objects each.
std::string WideScene() {
    std::string children;
    for (int i = 0; i < 29; ++i) children += fmt::format("C{}: {{}}, ", i);
    std::string roots;
    // Doubled braces come out as single ones, so this gives "R0: {children: {C0: {}, ...}}, ".
    // With its 29 children each root makes thirty objects.
    for (int i = 0; i < 4; ++i) roots += fmt::format("R{}: {{children: {{{}}}}}, ", i, children);
    return "roots: {" + roots + "}";
}

class SceneLoadsTest : public EngineTest {
protected:
    SceneLoadsTest() { Define("scenes/wide", WideScene()); }
};

// At Low priority each of the four roots takes a frame and the last step another, which makes 5.
// At High everything fits into one frame.
TEST_F(SceneLoadsTest, AHigherPriorityLoadsTheSameSceneInFewerFrames) {
    struct Case {
        LoadPriority Priority;
        int Frames;
    };
    // Each frame builds roots until its budget is spent, and always at least one; wiring and waking take a step of
    // their own once all roots are built.
    for (const auto [priority, frames] : {Case{LoadPriority::Low, 5}, Case{LoadPriority::BelowNormal, 3},
                                          Case{LoadPriority::Normal, 2}, Case{LoadPriority::High, 1}}) {
        SceneLoads::SetPriority(priority);
        const int before = Scenes::CountObjects();
        const Operation loading = Scenes::Load("Wide");
        float progress = loading.Progress();
        int taken = 0;
        // The limit keeps a load that never ends from hanging the test; the count compared below
        // then fails instead.
        while (!loading.IsDone() && taken < 10) {
            EXPECT_FALSE(Scenes::Find("Wide")) << "half built at " << EnumName(priority);
            RunFrames();
            ++taken;
            EXPECT_GT(loading.Progress(), progress) << EnumName(priority);
            progress = loading.Progress();
        }
        EXPECT_EQ(taken, frames) << EnumName(priority);
        ASSERT_TRUE(Scenes::Find("Wide"));
        EXPECT_EQ(Scenes::Find("Wide")->Roots().size(), 4u);
        EXPECT_EQ(Scenes::CountObjects(), before + 4 * 30);
        const std::map<std::string, int> census = Scenes::CensusObjects();
        EXPECT_EQ(census.at("R0"), 1);
        EXPECT_EQ(census.at("R3/C28"), 1);
        int counted = 0;
        for (const auto& [kind, count] : census) counted += count;
        // The census sorts every object under some kind, so its counts add up to the total.
        EXPECT_EQ(counted, Scenes::CountObjects());
        // The next priority loads the same name again, and its checks need that name to be absent
        // until the load is done.
        Scenes::UnloadNow("Wide");
        RunFrames();
    }
}

TEST_F(SceneLoadsTest, WorkRunsInTheOrderAskedForAndABrokenSceneDoesNotHoldUpTheRest) {
    // The first root is sound and the second names an unknown component, so the load fails partway
    // through the scene.
    Define("scenes/broken", "roots: {Fine: {}, Faulty: {components: {NoSuchComponent: {}}}}");
    Define("scenes/small", "roots: {Lone: {}}");
    // At Low the wide scene needs five frames, so after the four run below it is still loading and
    // the unload behind it is still waiting.
    SceneLoads::SetPriority(LoadPriority::Low);
    const Operation wide = Scenes::Load("Wide");
    const Operation gone = Scenes::Unload("Wide");
    const Operation broken = Scenes::Load("Broken");
    const Operation small = Scenes::Load("Small");
    RunFrames(4);
    EXPECT_FALSE(wide.IsDone() || gone.IsDone());
    ASSERT_TRUE(RunUntil([&] { return small.IsDone(); }, 1));
    ExpectError("NoSuchComponent");
    // A failed load counts as done too, which is what lets the small scene behind it go ahead.
    EXPECT_TRUE(wide.IsDone() && gone.IsDone() && broken.IsDone());
    // Had the unload gone first, it would have found nothing to take.
    EXPECT_FALSE(Scenes::Find("Wide") || Scenes::Find("Broken"));
    EXPECT_TRUE(Scenes::Find("Small"));
    EXPECT_TRUE(SceneLoads::IsIdle());
}

}  // namespace
}  // namespace test
