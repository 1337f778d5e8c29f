/*
 * Runs whole GameLoader sequences on scenes defined as text and watches them through the bar, the
 * scenes and the loading pace. Both tests load TestBoot and poll until that scene is gone, which
 * marks the end of loading. While a LoaderDisplay exists they note its text when it changes, so
 * the list holds the steps of the bar and not its frames. SlowStarter supplies a loading routine
 * of known length, and PaceWitness records the pace at each build and unload.
 */
#include "engine/platform/application.h"
#include "engine/scene/scene_loads.h"
#include "engine/ui/text/text.h"
#include "framework/core/loader/has_loading_routine.h"
#include "framework/core/loader/loader_display.h"
#include "framework/core/utilities/wait_for_frames.h"
#include "support/framework_test.h"
#include "support/scripted.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class SlowStarter : public Component, public IHasLoadingRoutine {
public:
    Routine LoadingRoutine() override {
        // Waits twice for three frames; progress is 0.5 after the first wait and 1 after the
        // second, when the routine ends.
        for (; Progress < 1; Progress += 0.5f) co_await WaitForFrames(3);
    }
    float GetLoadingProgress() override { return Progress; }

    float Progress = 0;
};
REGISTER_TYPE(SlowStarter);

PerRun<Trace> paces;

// Notes the engine's loading pace when its scene is built and when it is taken away.
class PaceWitness : public Component {
    void Awake() override { paces->Note("built:" + EnumName(SceneLoads::Priority())); }
    void OnDestroy() override { paces->Note("unloaded:" + EnumName(SceneLoads::Priority())); }
};
REGISTER_TYPE(PaceWitness);

using LoaderTest = FrameworkTest;

TEST_F(LoaderTest, FillsTheBarByWeightAndLeavesOnlyTheGame) {
    Define("scenes/test_splash", R"(
roots:
  Bar:
    size: [200, 10]
    components:
      Text: {}
      LoaderDisplay: {LoadPercentageText: ., RectTransfromLoadingBar: ., RectTransformSpark: Spark}
    children: {Spark: {}})");
    Define("scenes/test_once", "roots: {Thing: {}}");
    Define("scenes/test_game", "roots: {Starter: {components: {SlowStarter: {}, SlowStarter#2: {}}}}");
    Define("scenes/test_boot", R"(
roots:
  Loader:
    components:
      GameLoader:
        LoaderScreenName: TestSplash
        LegacySceneLoadList:
          - {SceneName: TestOnce, UnloadAfterActivation: true, WaitForUnloadToComplete: true}
          - {SceneName: Nowhere, Disabled: true}
          - {LoadPercentageWeight: 5}
          - {SceneName: TestGame, LoadPercentageWeight: 3, RunLoadingRoutines: true})");

    Scenes::LoadNow("TestBoot");
    std::vector<std::string> shown;
    float sparkX = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (const auto display = Scenes::FindComponent<LoaderDisplay>()) {
            const std::string& text = display->LoadPercentageText->GetText();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            sparkX = display->RectTransformSpark->LocalPosition().x;
            // Clearing the bar after reading it makes the loader fill it again each frame. If it
            // were written only on a change, "0%" would turn up between the steps.
            display->SetPercentage(0);
        }
        return !Scenes::Find("TestBoot");
    }));

    // The disabled entry and the one without a scene count for nothing, which leaves weights 1 and
    // 3. TestOnce therefore ends at 25%. The other 75 are split between loading TestGame, up to
    // 62.5, and its routine, which is half done at 81.25.
    EXPECT_THAT(shown, ElementsAre("0%", "25%", "62%", "81%", "100%"));
    // The bar is 200 wide about its middle, so a full one puts the spark at 100.
    EXPECT_EQ(sparkX, 100);
    // Only the first SlowStarter had its routine run; the second has not moved.
    EXPECT_EQ(Scenes::FindComponents<SlowStarter>().at(1)->Progress, 0);
    EXPECT_EQ(Scenes::Active().Name(), "TestGame");
    EXPECT_FALSE(Scenes::Find("TestSplash") || Scenes::Find("TestOnce"));
    EXPECT_FALSE(Application::Settings().RunInBackground);
    EXPECT_TRUE(Application::Settings().KeepScreenAwake);
}

TEST_F(LoaderTest, LoadsAndUnloadsAtTheirOwnPacesAndMovesTheBarWhileALargeSceneIsBuilt) {
    Define("scenes/test_splash", R"(
roots:
  Bar: {components: {Text: {}, LoaderDisplay: {LoadPercentageText: .}, PaceWitness: {}}})");
    Define("scenes/test_once", "roots: {Thing: {components: {PaceWitness: {}}}}");
    std::string wide = "roots: {";
    // Each root brings 30 objects, itself and 29 children. The wide scene owns the second half of
    // the bar, and its four roots move it in steps of a tenth, from 50 to 90%, before the finish
    // at 100%.
    for (int root = 0; root < 4; ++root) {
        wide += fmt::format("R{}: {{components: {{PaceWitness: {{}}}}, children: {{", root);
        for (int child = 0; child < 29; ++child) wide += fmt::format("C{}: {{}}, ", child);
        wide += "}}, ";
    }
    Define("scenes/test_wide", wide + "}");
    Define("scenes/test_boot", R"(
roots:
  Loader:
    components:
      GameLoader:
        LoaderScreenName: TestSplash
        LoadThreadPriority: Low
        UnloadThreadPriority: BelowNormal
        LegacySceneLoadList:
          - {SceneName: TestOnce, UnloadAfterActivation: true, WaitForUnloadToComplete: true}
          - {SceneName: TestWide})");

    Scenes::LoadNow("TestBoot");
    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil([&] {
        if (const auto display = Scenes::FindComponent<LoaderDisplay>()) {
            const std::string& text = display->LoadPercentageText->GetText();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        return !Scenes::Find("TestBoot");
    }));
    RunFrames();

    // In order: the splash and TestOnce are built, TestOnce goes, the four wide roots are built
    // one by one, and the splash goes last. The pace is switched before each kind of work, not
    // once at the start.
    EXPECT_EQ(paces->Take(),
              "built:Low built:Low unloaded:BelowNormal built:Low built:Low built:Low built:Low "
              "unloaded:BelowNormal");
    EXPECT_EQ(SceneLoads::Priority(), LoadPriority::BelowNormal);
    // At the low pace the wide scene takes a frame a root, and the bar moves through its half as it goes.
    EXPECT_THAT(shown, ElementsAre("0%", "50%", "60%", "70%", "80%", "90%", "100%"));
}

}  // namespace
}  // namespace test
