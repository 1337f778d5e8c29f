/*
 * Defines two screens, four kinds of window and the scene that holds their managers, as YAML under
 * "stage/" names. The constructor only registers these definitions; LoadStage adds the scene that
 * builds on them, loads it and fetches the managers. The remaining helpers change screens and
 * press the back key, and run frames until the effect has taken place.
 */
#include "framework/view/stage_test.h"

namespace test {
namespace {

// Doubled braces are literal YAML braces for fmt::format; the two single pairs take the background
// colour and the screen that the Leave button opens.
std::string ScreenYaml(std::string_view color, std::string_view otherScreen) {
    return fmt::format(R"(
        base: test/view/screen
        roots:
          Camera: {{components: {{Camera: {{BackgroundColor: "{}"}}}}}}
          Canvas:
            children:
              Picture: {{at: [0, 300], size: 800, components: {{Image: {{Sprite: windows/iap_shop/art/narrator.svg}}}}}}
              Leave: {{base: ui/button_blue, at: [0, -700], components: {{ChangeScreenButton: {{ScreenID: {}}}}}}})",
                       color, otherScreen);
}

}  // namespace

StageTest::StageTest() {
    Define(Home, ScreenYaml("#00c000", Away));
    Define(Away, ScreenYaml("#0000c0", Home));
    // Occludes what lies beneath from the start of its opening and hides it. The closing preset
    // and the blur are set to null, so it closes without that animation.
    Define("stage/cover", R"(
        base: test/view/question
        components:
          BaseWindowController: {WindowOccludesView: SinceOpening, ActionOnBeingOccluded: Hide}
          WindowAnimationPresetsController: {CloseAnimationPreset: ~}
        children: {Backdrop: {children: {Blur: ~}}})");
    // Occludes only once it is open, and deactivates what it covers. Its animation has two parts,
    // a tween and an animator, whose events report the end of opening and closing after 0.2
    // seconds, well within Settle().
    Define("stage/sleeper", R"(
        components:
          BaseWindowController: {WindowOccludesView: SinceOpened, ActionOnBeingOccluded: Deactivate}
          WindowAnimationController: {AnimationSegments: [".:WindowAnimationBridge", ".:WindowTweenSegment"]}
          WindowTweenSegment: {AnimationTarget: ., TweenAnimation: windows/animations/grow}
          WindowAnimationBridge: {Animator: .}
          Animator:
            Parameters: {isOpen: false}
            States:
              ClosedIdle: {On: {isOpen: Opening}}
              Opening: {Events: {0.2: "OnOpenAnimationFinished"}, Next: OpenIdle}
              OpenIdle: {On: {not isOpen: Closing}}
              Closing: {Events: {0.2: "OnCloseAnimationFinished"}, Next: ClosedIdle})");
    // The bare case: no animation and no preloading, closed by the back key, with 7 as its result.
    Define("stage/plain", R"(
        components:
          BaseWindowController: {CloseWindowOnBackPress: true, ReturnValue: {type: IntReturnValue, Value: 7}})");
    // The windows differ in how they are kept: Question is loaded ahead, Cover and Sleeper are
    // stored once loaded, and Plain names no setting. Leaving Home swipes in the default direction
    // and returning swipes up, so the two can be told apart in a screenshot.
    Define("stage/base", R"(
        base: test/view/stage
        roots:
          Windows:
            components:
              LowMemoryDetectionForPreload: {}
              WindowManager:
                WindowDefinitions:
                  - {ID: Question, ResourcePath: test/view/question, PreloadSetting: Preload}
                  - {ID: Cover, ResourcePath: stage/cover, PreloadSetting: LoadAndStore}
                  - {ID: Sleeper, ResourcePath: stage/sleeper, PreloadSetting: LoadAndStore, PoolingBehaviour: Deactivate}
                  - {ID: Plain, ResourcePath: stage/plain}
          Screens:
            components:
              TransitionManager:
                TransitionPresets:
                  - {FromScreen: stage/home, ToScreen: stage/away, Transition: {type: SwipeTransition}}
                  - {FromScreen: stage/away, ToScreen: stage/home, Transition: {type: SwipeTransition, Direction: Up}}
              ScreenManager:
                ScreenPreloadSetting: [{ID: stage/home, PreloadType: Preload, Essential: true}])");
}

void StageTest::LoadStage(const std::string& screenFields) {
    // `screenFields` is pasted in as the value of ScreenManager, so it must be a YAML mapping;
    // "{}" leaves the base as it is.
    Define("stage/scene", "{base: stage/base, roots: {Screens: {components: {ScreenManager: " + screenFields + "}}}}");
    Scenes::LoadNow("stage/scene");
    // The managers are part of the scene, so they can be fetched only after it is loaded.
    _windows = AGame::Service<WindowManager>();
    _screens = AGame::Service<ScreenManager>();
    RunFrames();
}

void StageTest::GoTo(std::string_view screen) {
    // A failed ASSERT leaves this helper only, and the calling test carries on. The change must be
    // accepted, so no other may be running at this point.
    ASSERT_TRUE(_screens->ChangeScreen(screen));
    ASSERT_TRUE(RunUntil([this] { return !_screens->IsChanging(); }));
}

void StageTest::PressBack() {
    // The key is only queued here; the frames that follow deliver it.
    Input::Push(Key::Back);
    RunFrames();
}

}  // namespace test
