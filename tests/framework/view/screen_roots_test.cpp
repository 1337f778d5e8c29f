/*
 * Checks how objects follow the active state of their screen: one root deactivates its whole
 * object, another switches a list of components, and a pause manager reacts to the back key. The
 * first two tests drive the roots through SetActive on the screen controller that the fixture
 * makes. The views note each change in a trace, from which the order of hiding and deactivating
 * can be read.
 */
#include "framework/view/screens/screen_roots.h"
#include "engine/platform/application.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/view/screens/screen_controller.h"
#include "framework/view/screens/screen_utilities.h"
#include "support/engine_test.h"
#include "support/scripted.h"

namespace test {
namespace {

using namespace framework;

PerRun<Trace> trace;

// Notes "+Name" and "-Name" as it is shown and hidden, with a "!" when its object was inactive at the time.
class WatchedView : public AViewBehaviour {
    void OnShow() override { Note("+"); }
    void OnHide() override { Note("-"); }
    void Note(const char* change) { trace->Note(change + Name() + (Object().IsActiveInHierarchy() ? "" : "!")); }
};
REGISTER_TYPE(WatchedView);

class ScreenRootsTest : public EngineTest {
protected:
    // The controller must be made first, since the roots look for it when they are created.
    Ref<BaseScreenController> _screen =
        Make("{name: Screen, components: {BaseScreenController: {}}}")->GetComponent<BaseScreenController>();
};

TEST_F(ScreenRootsTest, ADeactivatingRootHidesItsViewsBeforeItGoesAndShowsThemOnceItIsBack) {
    const auto panel = Make(R"(
        name: Panel
        components: {ScreenRootDeactivateBehaviour: {}}
        children: {Label: {components: {WatchedView: {}}}})");
    _screen->SetActive(true);
    EXPECT_EQ(trace->Take(), "+Label");
    EXPECT_TRUE(panel->IsActiveSelf());

    for (int round = 0; round < 2; ++round) {
        _screen->SetActive(false);
        // No "!" means that the label was hidden while its object was still active; the "+Label"
        // below shows likewise that the panel came back before its views were shown.
        EXPECT_EQ(trace->Take(), "-Label");
        EXPECT_FALSE(panel->IsActiveSelf());
        _screen->SetActive(true);
        EXPECT_EQ(trace->Take(), "+Label");
        EXPECT_TRUE(panel->IsActiveSelf());
        // The root sits on the very object that it deactivates, so it has to hear of the screen's
        // return while it is inactive itself.
        EXPECT_TRUE(panel->GetComponent<ScreenRootDeactivateBehaviour>()->IsVisible());
    }
}

TEST_F(ScreenRootsTest, ADisablingRootSwitchesItsListedComponentsWithTheScreenAndSkipsThoseThatAreGone) {
    const auto panel = Make(R"(
        name: Panel
        components:
          Image: {}
          ScreenRootDisableBehaviour: {ComponentsToDisable: [".:Image", "Glow:Image", "Gone:Image", ~]}
        children: {Glow: {components: {Image: {}}}, Gone: {components: {Image: {}}}, Other: {components: {Image: {}}}})");
    const auto root = panel->GetComponent<ScreenRootDisableBehaviour>();
    const auto enabled = [&](const char* path) { return panel->Find(path)->GetComponent<Image>()->IsEnabled(); };
    panel->Find("Gone")->DestroyNow();

    _screen->SetActive(true);
    EXPECT_TRUE(root->IsVisible());
    _screen->SetActive(false);
    EXPECT_FALSE(root->IsVisible());
    EXPECT_FALSE(enabled(".") || enabled("Glow"));
    // Other is not in the list, so it stays enabled while the screen is inactive.
    EXPECT_TRUE(enabled("Other"));
    _screen->SetActive(true);
    EXPECT_TRUE(root->IsVisible());
    EXPECT_TRUE(enabled(".") && enabled("Glow"));
}

TEST_F(ScreenRootsTest, TheBackKeyPausesTimeAndShowsTheCanvasUntilItIsPressedAgain) {
    const auto pause = Make("components: {Canvas: {}, PauseManager: {}}")->GetComponent<PauseManager>();
    const auto canvas = pause->GetComponent<Canvas>();
    // The canvas starts out enabled and is switched off by the pause manager within these frames.
    RunFrames();
    EXPECT_FALSE(canvas->IsEnabled());

    // The first press stops time and shows the canvas, the second sets the scale back to 1 and
    // hides it.
    for (const auto& [pausedScale, pausedCanvas] : {std::pair{0.0f, true}, {1.0f, false}}) {
        Input::Push(Key::Back);
        RunFrames();
        EXPECT_EQ(Time::Scale(), pausedScale);
        EXPECT_EQ(canvas->IsEnabled(), pausedCanvas);
    }
    // Only a stopped clock restarts; any other speed stops.
    Time::SetScale(0.5f);
    pause->Pause();
    EXPECT_EQ(Time::Scale(), 0);

    pause->Quit();
    // Quitting only raises a request here, so the test can go on and read it.
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace test
