#include "engine/platform/application.h"
#include "engine/ui/text/text.h"
#include "framework/core/loader/has_loading_routine.h"
#include "framework/core/loader/loader_display.h"
#include "framework/core/utilities/wait_for_frames.h"
#include "support/framework_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class SlowStarter : public Component, public IHasLoadingRoutine {
public:
    Routine LoadingRoutine() override {
        for (; Progress < 1; Progress += 0.5f) co_await WaitForFrames(3);
    }
    float GetLoadingProgress() override { return Progress; }

    float Progress = 0;
};
REGISTER_TYPE(SlowStarter);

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
            display->SetPercentage(0);
        }
        return !Scenes::Find("TestBoot");
    }));

    EXPECT_THAT(shown, ElementsAre("0%", "25%", "62%", "81%", "100%"));
    EXPECT_EQ(sparkX, 100);
    EXPECT_EQ(Scenes::FindComponents<SlowStarter>().at(1)->Progress, 0);
    EXPECT_EQ(Scenes::Active().Name(), "TestGame");
    EXPECT_FALSE(Scenes::Find("TestSplash") || Scenes::Find("TestOnce"));
    EXPECT_FALSE(Application::Settings().RunInBackground);
    EXPECT_TRUE(Application::Settings().KeepScreenAwake);
}

}  // namespace
}  // namespace test
