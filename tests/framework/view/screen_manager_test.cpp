/*
 * Runs the screen and window managers together on the stage of StageTest and checks what a player
 * would see: pixels in the middle of a swipe, reachable buttons, the order of screen hooks, what
 * stays loaded and at which loading priority. LoadStage has to come first in a test, since it
 * defines the scene and fills in _windows and _screens. NotingScreen writes its hooks to the
 * shared trace, which Take() returns and empties. The storm at the end makes random moves from a
 * seed and then checks that everything has come to rest.
 */
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_loads.h"
#include "engine/ui/controls/button.h"
#include "framework/view/stage_test.h"
#include "support/pixels.h"
#include "support/scripted.h"

namespace test {
namespace {

PerRun<Trace> trace;

class NotingScreen : public BaseScreenController {
    Routine InitializeScreen() override {
        // Waiting a frame makes the order telling: a manager that did not await this routine would
        // note "shown" before "initialized".
        co_await NextFrame();
        trace->Note("initialized");
    }
    void PrepareScreen(const ScreenParameters& parameters) override {
        // The parameter is looked up by type, so {3, "welcome"} yields "welcome" although the
        // number comes first.
        const std::string* word = GetParam<std::string>(parameters);
        trace->Note(word ? *word : "prepared");
    }
    void OnShow() override { trace->Note("shown"); }
    void OnScreenOpened() override { trace->Note("opened"); }
    void OnScreenReady() override { trace->Note("ready"); }
    void OnScreenWillDestroy() override { trace->Note("doomed"); }
    void HandleBackKeyPress() override { trace->Note("back"); }
    bool HandleGameEvent(std::string_view eventId, const Payload&) override {
        trace->Note(eventId);
        return true;
    }
};
REGISTER_TYPE(NotingScreen);

class ScreenTest : public StageTest {
protected:
    // Looks the button up afresh at every call, as a screen may have been unloaded and loaded
    // again in between. The screen must be loaded, because the result of Find is used unchecked.
    static Ref<Button> LeaveButton(const char* screen) {
        return Scenes::Find(screen)->Find("Canvas/Leave")->GetComponent<Button>();
    }
    void DoSomething(Random& random);

    // Windows opened by the storm whose closing callback is still to come. It must be back at 0
    // once all are closed.
    int _owedResults = 0;
};

TEST_F(ScreenTest, TwoScreensSwipeAndTakeNoTouchesMeanwhile) {
    LoadStage();
    GoTo(Home);
    Tap(LeaveButton(Home));
    RunSeconds(0.22);
    // Taken in the middle of the swipe, when both screens are in view: the green one is Home, the
    // blue one Away.
    const Bitmap sideways = Screenshot();
    EXPECT_THAT(sideways.At(100, 30), IsColor("#00c000"));
    EXPECT_THAT(sideways.At(440, 30), IsColor("#0000c0"));
    EXPECT_FALSE(LeaveButton(Away)->IsReachable());
    // A change is refused while another one is under way.
    EXPECT_FALSE(_screens->ChangeScreen(Home));

    Settle();
    EXPECT_EQ(_screens->CurrentScreenID(), Away);
    Tap(LeaveButton(Away));
    RunSeconds(0.22);
    const Bitmap upwards = Screenshot();
    EXPECT_THAT(upwards.At(10, 860), IsColor("#0000c0"));
    EXPECT_THAT(upwards.At(10, 100), IsColor("#00c000"));
    Settle();
    EXPECT_TRUE(LeaveButton(Home)->IsReachable());
    // Home is preloaded by the stage and Away is not, so Away is gone once it has been left.
    EXPECT_FALSE(Scenes::Find(Away));
}

TEST_F(ScreenTest, AScreenGoesThroughItsHooksInOrderAndIsReloadedByAChangeToItself) {
    Define("stage/noting", "roots: {Controller: {components: {NotingScreen: {}}}}");
    LoadStage();
    // The window stays open during the change, which holds back "ready" in the first trace.
    const auto window = _windows->OpenWindowOnRoot("Plain");
    _screens->ChangeScreen("stage/noting", {3, "welcome"});
    Settle();
    window->WindowController()->SendGameEvent("news");
    EXPECT_EQ(trace->Take(), "initialized shown welcome opened news");
    // The first press closes the window, as Plain closes on back, and that lets "ready" through.
    // The second press finds no window and reaches the screen.
    PressBack();
    PressBack();
    EXPECT_EQ(trace->Take(), "ready back");

    const Ref<BaseScreenController> first = _screens->ActiveSceneController();
    GoTo("stage/noting");
    // The reference is empty because the change to itself destroyed the old controller. With no
    // parameters given, the new one notes "prepared", and with no window open "ready" follows at
    // once.
    EXPECT_FALSE(first);
    EXPECT_EQ(trace->Take(), "doomed initialized shown prepared opened ready");

    bool unloaded = false;
    _screens->UnloadManager({this, [&] { unloaded = true; }});
    ASSERT_TRUE(RunUntil([&] { return unloaded; }));
    EXPECT_FALSE(Scenes::Find(Home) || Scenes::Find("stage/noting"));
}

TEST_F(ScreenTest, AnEssentialScreenIsLoadedAndKeptAfterALowMemoryNotice) {
    // With preloading turned off by the user, the loading routine still loads Home, which is
    // marked essential, and leaves Away out.
    ScreenManager::SetPreloadUserTurnedOn(false);
    LoadStage(R"({PreloadTime: InLoadingRoutine, ScreenPreloadSetting: [
        {ID: stage/home, PreloadType: Preload, Essential: true}, {ID: stage/away, PreloadType: Preload}]})");
    _screens->StartRoutine(_screens->LoadingRoutine());
    ASSERT_TRUE(RunUntil([this] { return _screens->GetLoadingProgress() == 1; }));
    EXPECT_TRUE(_screens->GetScreenDetail(Home)->IsLoaded());
    EXPECT_FALSE(Scenes::Find(Away));

    // Turned on again, so that what follows is the effect of the low memory notice and not of this
    // setting.
    ScreenManager::SetPreloadUserTurnedOn(true);
    Application::OnLowMemory.Dispatch();
    for (const char* screen : {Away, Home, Away}) GoTo(screen);
    Settle();
    EXPECT_TRUE(Scenes::Find(Home));
    _windows->CloseWindowImmediately(_windows->OpenWindowOnRoot("Cover"));
    // Cover is defined as LoadAndStore, yet after the notice it is not kept once closed.
    EXPECT_FALSE(_windows->IsWindowPreloaded("Cover"));
}

TEST_F(ScreenTest, AScreenThatWasLeftWhileCoveredIsShownAgain) {
    LoadStage();
    GoTo(Home);
    // The cover is closed either while Away is the current screen or after the return to Home.
    for (const bool uncoveredFirst : {true, false}) {
        const auto cover = _windows->OpenWindowOnRoot("Cover");
        GoTo(Away);
        if (uncoveredFirst) _windows->CloseWindowImmediately(cover);
        GoTo(Home);
        // In the first round the cover is closed already, so this also tries a repeated close.
        _windows->CloseWindowImmediately(cover);
        RunFrames();
        EXPECT_TRUE(LeaveButton(Home)->IsReachable()) << uncoveredFirst;
    }
}

TEST_F(ScreenTest, AnUnknownScreenIsAnErrorAndTheGameGoesOn) {
    LoadStage();
    GoTo(Home);
    // GoTo asserts that the change was accepted, so even an unknown name is taken on at first and
    // fails later, while loading.
    GoTo("Nowhere");
    ExpectError("no scene 'Nowhere'");
    EXPECT_TRUE(_screens->GetScreenDetail("Nowhere")->LoadError());
    EXPECT_EQ(_screens->CurrentScreenID(), Home);
    GoTo(Away);
    EXPECT_EQ(_screens->CurrentScreenID(), Away);
}

TEST_F(ScreenTest, AScreenWithAPaceOfItsOwnLoadsAtItAndThenTheDefaultReturns) {
    LoadStage(R"({DefaultLoadThreadPriority: BelowNormal,
        ScreenPreloadSetting: [{ID: stage/away, PreloadType: StoreOnFirstLoad, LoadThreadPriority: Low}]})");
    // Collects the priorities seen while the change runs and adds the one that remains. The set
    // sorts by name, so "BelowNormal Low" tells which values occurred, not their order in time. It
    // uses EXPECT because ASSERT cannot return from a lambda that yields a string.
    const auto paceDuring = [this](std::string_view screen) {
        std::set<std::string> seen;
        EXPECT_TRUE(_screens->ChangeScreen(screen));
        EXPECT_TRUE(RunUntil([&] {
            seen.insert(EnumName(SceneLoads::Priority()));
            return !_screens->IsChanging();
        }));
        return fmt::format("{} then {}", fmt::join(seen, " "), EnumName(SceneLoads::Priority()));
    };
    // Differs from the configured default, so the first result shows that the manager sets the
    // pace itself.
    SceneLoads::SetPriority(LoadPriority::Normal);
    EXPECT_EQ(paceDuring(Home), "BelowNormal then BelowNormal");
    EXPECT_EQ(paceDuring(Away), "BelowNormal Low then BelowNormal");
    // Kept loaded, so coming back loads nothing and changes nothing.
    paceDuring(Home);
    // Set by hand and still there at the end, because Away is stored from its first load and needs
    // no loading.
    SceneLoads::SetPriority(LoadPriority::High);
    EXPECT_EQ(paceDuring(Away), "High then High");
}

// One random move of the storm. Callbacks make moves of their own.
void ScreenTest::DoSomething(Random& random) {
    // Now and then makes another move from within a callback, which may lead to yet another. It
    // holds `random` by reference, so the generator has to outlive the callbacks that are still
    // pending.
    const Action perhapsMore{this, [this, &random] {
                                 if (random.Range(0, 4) == 0) DoSomething(random);
                             }};
    const auto open = _windows->OpenedWindows();
    // Null when no window is open; the closing calls below then receive null.
    const auto window = open.empty() ? nullptr : random.Pick(open);
    switch (random.Range(0, 10)) {
        case 0:
        case 1:
        case 2: {
            const WindowClosedCallback onClosed{this, [this, perhapsMore] {
                                                    --_owedResults;
                                                    perhapsMore();
                                                }};
            // Counted before the window is opened, so the count is right even if the callback
            // comes during the call.
            ++_owedResults;
            _windows->OpenWindow(random.Pick(_windows->WindowDefinitions), random.Range(0, 3) == 0 ? window : nullptr,
                                 {}, onClosed, {this, perhapsMore});
            break;
        }
        case 3:
        case 4: _windows->CloseWindow(window); break;
        case 5: _windows->CloseWindowImmediately(window); break;
        // The result is ignored, since a change is refused while another is running.
        case 6: _screens->ChangeScreen(random.Range(0, 2) == 0 ? Home : Away); break;
        case 7: Input::Push(Key::Back); break;
        // Makes the further move from inside the dispatch of the next window event.
        case 8: _windows->OnWindowEventSignal.AddOnce(this, perhapsMore); break;
        default: _windows->CloseAllWindows(); break;
    }
}

class StormTest : public ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(StormTest, LeavesNothingStuckAndNothingBehind) {
    LoadStage();
    GoTo(Home);
    // Seed 0 runs with blurred backgrounds, the other seeds without.
    _windows->TurnOffBlurredBackgrounds = GetParam() > 0;
    // Pooled windows stay under MainUI and their number depends on the moves, so that subtree,
    // inactive objects included, is taken out of the count.
    const auto objectsBesideWindows = [this] {
        return Scenes::CountObjects() -
               std::ssize(_windows->MainUI->GetComponentsInChildren<Transform>(Inactive::Include));
    };
    // Counted on Home, as is the final number; another screen would have other objects.
    const auto objects = objectsBesideWindows();

    Random random(GetParam());
    for (int move = 0; move < 600; ++move) {
        DoSomething(random);
        // May be no frame at all, so moves can fall into the same frame or into the middle of an
        // animation.
        RunFrames(random.Range(0, 9));
    }

    // Callbacks may open further windows, so this takes a few rounds.
    for (int round = 0; round < 20 && !_windows->OpenedWindows().empty(); ++round) {
        Settle();
        _windows->CloseAllWindows();
    }
    ASSERT_TRUE(RunUntil([this] { return !_screens->IsChanging(); }));
    GoTo(Home);
    Settle();
    EXPECT_TRUE(_windows->OpenedWindows().empty());
    EXPECT_EQ(_owedResults, 0);
    EXPECT_FALSE(_windows->ViewOccluded() || _windows->WindowDetailInFocus());
    EXPECT_TRUE(_screens->ActiveSceneController()->HasFocus());
    EXPECT_TRUE(LeaveButton(Home)->IsReachable());
    EXPECT_EQ(objectsBesideWindows(), objects);
    for (const auto& instance : _windows->MainUI->GetComponentsInChildren<BaseWindowController>(Inactive::Include)) {
        EXPECT_EQ(instance->State(), WindowState::Pooled) << instance->Path();
    }
}

// The range starts at 0, so the index in a failing test's name is also its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, ::testing::Range(0, 12));

}  // namespace
}  // namespace test
