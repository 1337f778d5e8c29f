/*
 * Plays the window for a newly discovered unit on a small stage with a camera, pools and a window
 * manager. Opening it starts a build in which the car stands bare, gets its parts and is painted,
 * and only then can the player continue. The tests steer this with touches and the back key, and
 * follow it through the car's animator, the reachable button and pixels of the screen. Windows and
 * views are used again, so several checks look for leftovers from an earlier opening.
 */
#include "engine/anim/animator.h"
#include "engine/scene/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/windows/new_unit/build_anim_controller.h"
#include "game/windows/new_unit/build_anim_template.h"
#include "game/windows/new_unit/new_unit_discovered_context.h"
#include "game/world/skins/current_skin.h"
#include "game/world/views/unit_view.h"
#include "support/model_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NewUnitWindowTest : public ModelTest {
protected:
    NewUnitWindowTest() { MakeStage(); }

    // The constructor calls this, and it has to be called again after RestartWithRemote(), before
    // a window can be opened.
    void MakeStage() {
        Make("base: world/pools");
        Make("base: world/paint_materials");
        Make("{z: -10, components: {Camera: {IsMain: true, Clears: true}}}");
        _windows = Make(R"(
            base: windows/definitions
            components:
              Canvas: {}
              WindowManager: {TopUI: Top, MainUI: Main, BottomUI: Bottom, PreloadWindowsOnStart: false}
            children: {Bottom: {anchor: stretch}, Main: {anchor: stretch}, Top: {anchor: stretch}})")
                       ->GetComponent<WindowManager>();
        StartMode();
    }

    void Open(int level) { OpenWith(NewUnitDiscoveredContext{level, CurrentSkin(), GameMode::Current()->Economy()}); }
    // Replaces the stored window and layout, so a test that wants to compare with the previous
    // ones must keep its own reference.
    void OpenWith(const Payload& context) {
        _window = _windows->OpenWindowOnRoot("NewUnitDiscovered", context)->WindowController();
        _layout = _window->GetComponentInChildren<BuildAnimTemplate>();
    }
    void RunUntilBuilding() {
        ASSERT_TRUE(RunUntil([&] { return _layout->BuildAnimController->IsActiveAndEnabled(); }));
    }
    bool IsOpen() const { return _windows->IsWindowOpened("NewUnitDiscovered"); }
    bool IsComplete() const { return _layout->MergeAnim->CurrentStateName() == "Complete"; }
    Ref<Button> ContinueButton() const { return _layout->Object().Find("CloseButton")->GetComponent<Button>(); }

    // The result follows the fixed order of this list and not the order of arrival. It tells which
    // parts are on, and a test that cares about order has to ask after each step.
    std::vector<std::string> Attached() const {
        std::vector<std::string> parts{"Wheels", "Rims", "Bumper", "Exhaust", "Details"};
        const Ref<Animator> car = _layout->BuildWrapper->GetComponentInChildren<Animator>();
        std::erase_if(parts, [&](const std::string& part) { return !car->GetBool(part); });
        return parts;
    }

    // A tap, if it goes nowhere.
    void Swipe(Vec2 by, Vec2 from = {270, 500}) {
        // Each touch event gets frames of its own, so the game sees a movement and not just its
        // end. From x 270 a swipe of 150 passes 330, 375 and 420, and is released at 420.
        const auto send = [&](Touch::Phase phase, float along) {
            Input::Push({phase, 0, from + by * along});
            RunFrames();
        };
        send(Touch::Phase::Down, 0);
        for (const float along : {0.4f, 0.7f, 1.0f}) send(Touch::Phase::Move, along);
        send(Touch::Phase::Up, 1);
    }
    // Calls the window's own handler rather than sending a key, and then leaves time for the
    // window to close if it accepts.
    void PressBack() {
        _window->HandleBackKeyPress();
        RunSeconds(0.3);
    }

    Ref<WindowManager> _windows;
    Ref<BaseWindowController> _window;
    Ref<BuildAnimTemplate> _layout;
};

TEST_F(NewUnitWindowTest, BuildsAndPaintsTheCarBeforeItLetsThePlayerGo) {
    // Looks at one pixel on the car's door, which counts as pink when its red exceeds its green by
    // more than 60.
    const auto doorIsPink = [] {
        const Color32 door = Screenshot().At(236, 497);
        return door.R > door.G + 60;
    };
    Open(7);
    RunUntilBuilding();
    EXPECT_THAT(Attached(), IsEmpty());
    RunSeconds(0.6);
    EXPECT_THAT(Attached(), IsEmpty()) << "the car stands bare for a moment";
    // Then the parts come one at a time, each to be seen on its own for a while, and all of them before the paint.
    std::vector<std::size_t> counts;
    // Samples four times a second for at most 25 seconds and notes each new number of parts. The
    // loop ends as soon as the fifth is on, so the list stops at 4. A missing number would mean
    // that two parts came within one sample.
    for (int step = 0; Attached().size() < 5 && step < 100; ++step) {
        if (counts.empty() || counts.back() != Attached().size()) counts.push_back(Attached().size());
        EXPECT_FALSE(doorIsPink()) << Attached().size() << " parts";
        RunSeconds(0.25);
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4));
    // While the car is being painted the back key must leave the window open.
    PressBack();
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(ContinueButton()->IsReachable());

    ASSERT_TRUE(RunUntil([&] { return ContinueButton()->IsReachable(); }, 4));
    // The hint hand rests when the button becomes reachable and starts only after the player has
    // done nothing for a while.
    const Ref<AHandController> hand = _window->GetComponentInChildren<AHandController>();
    EXPECT_FALSE(hand->IsRunning());
    RunSeconds(3.3);
    EXPECT_TRUE(hand->IsRunning());
    EXPECT_EQ(Attached().size(), 5);
    EXPECT_TRUE(doorIsPink());
    EXPECT_EQ(_layout->UnitName->GetText(), "Pink Comet");
    EXPECT_EQ(_layout->OldUnit2->GetSprite(), CurrentSkin()->GetUnitSkinByLevel(6)->SpriteFront());
    EXPECT_EQ(_layout->NextUnit->GetSprite(), CurrentSkin()->GetUnitSkinByLevel(8)->SpriteFront());
    EXPECT_EQ(_layout->NextUnitLevel->GetText(), "8");

    // A swipe of no length is a tap, here on the middle of the button, so leaving is tested
    // through real touch input.
    Swipe({}, ScreenBounds(ContinueButton()->GetTransform()).Center());
    RunSeconds(0.3);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(hand->IsRunning());
}

TEST_F(NewUnitWindowTest, ASwipeBringsOnePartFromItsSideAndATapTheNext) {
    Open(7);
    RunUntilBuilding();
    // The direction picks the part: negative y brings Details and positive x brings Exhaust. The
    // tap between them brings Wheels, the first in the list that is still missing.
    Swipe({0, -150});
    EXPECT_THAT(Attached(), ElementsAre("Details"));
    Swipe({});
    EXPECT_THAT(Attached(), ElementsAre("Wheels", "Details"));
    Swipe({150, 0});
    EXPECT_THAT(Attached(), ElementsAre("Wheels", "Exhaust", "Details"));
    EXPECT_TRUE(RunUntil([&] { return IsComplete(); }, 0.9)) << "a tap hurries the rest";
}

TEST_F(NewUnitWindowTest, BeginsAfreshEachTimeAndLeavesOutWhatACarLacks) {
    Open(40);
    ASSERT_TRUE(RunUntil([&] { return IsComplete(); }));
    // Level 40 has no next unit to present, so its picture is hidden. The check at the end makes
    // sure that it returns for level 2.
    EXPECT_FALSE(_layout->NextUnit->Object().IsActiveInHierarchy());
    const Ref<BuildAnimTemplate> first = _layout;
    PressBack();
    // Closing must empty the wrapper, because the next opening gets the same layout and would
    // otherwise find the old car in it.
    EXPECT_EQ(first->BuildWrapper->ChildCount(), 0);

    // Without a context it presents the latest discovery.
    CurrentEconomy().SetCurrentLastUnitLevelDiscovered(2);
    OpenWith({});
    EXPECT_EQ(_layout, first);
    RunUntilBuilding();
    // The back key is refused during the build, even though this same window could be closed a
    // moment ago.
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return IsComplete(); }));
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(_window->GetComponentInChildren<AHandController>()->IsRunning()) << "left over from the first";
    EXPECT_THAT(Attached(), ElementsAre("Wheels", "Rims", "Bumper"));
    EXPECT_TRUE(_layout->NextUnit->Object().IsActiveInHierarchy());
}

TEST_F(NewUnitWindowTest, AUnitWithNothingToAttachStillCompletes) {
    // The only part asked for needs a component that the level 2 car does not have, so nothing is
    // left to attach. The build must still reach its end instead of waiting for a part.
    Define("no_parts",
           "{type: CarBuildAnimation, Components: [{AnimatorBool: Exhaust, RequiredComponent: BackAttachment}]}");
    CurrentSkin()->UnitBuildAnimation = Assets::Load<AUnitBuildAnimation>("no_parts");
    Open(2);
    EXPECT_TRUE(RunUntil([&] { return ContinueButton()->IsReachable(); }, 2));
}

TEST_F(NewUnitWindowTest, TheRemoteSwitchAllowsSkippingInTheMiddleOfThePaint) {
    Open(7);
    EXPECT_FALSE(_window->Object().Find("Panel/SkipButton")->IsActiveSelf());

    RestartWithRemote(R"({"allow_skip_merge_anim": true})");
    MakeStage();
    Open(7);
    EXPECT_TRUE(_window->Object().Find("Panel/SkipButton")->IsActiveSelf());
    const Ref<AUnitView> view = _layout->GetComponentInChildren<AUnitView>();
    // The spray is active only during the paint, so the back key is pressed in the middle of it.
    // With the remote switch on, that closes the window.
    ASSERT_TRUE(RunUntil([&] { return view->Object().Find("Spray")->IsActiveSelf(); }, 5));
    PressBack();
    EXPECT_FALSE(IsOpen());

    // The next car with that body gets the same view, as good as new.
    Open(15);
    RunFrames();
    EXPECT_EQ(_layout->GetComponentInChildren<AUnitView>(), view);
    // The view was given back with its spray on and must come out with it off and with no parts
    // attached.
    EXPECT_FALSE(view->Object().Find("Spray")->IsActiveSelf());
    EXPECT_THAT(Attached(), IsEmpty());
}

}  // namespace
}  // namespace test
