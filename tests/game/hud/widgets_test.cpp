/*
 * Builds small UI trees from markup, steps time and touches, and reads back the resulting
 * transforms, text and flags. No game is started, so each test's markup holds what its widget
 * needs. Several checks sit just before and just after a moment in time, so the waits must be read
 * as running totals.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "game/hud/widgets/gui_position_tweener.h"
#include "game/hud/widgets/holdable_button.h"
#include "services/adverts/house/simulated_ad_countdown_close_button.h"
#include "support/touch_test.h"

namespace test {
namespace {

using namespace game;
using HudWidgetsTest = TouchTest;

TEST_F(HudWidgetsTest, AFlightWaitsOffScreenSwellsHalfWayAndEndsOnATargetThatMoved) {
    Transform& icon = MakeCanvas("{Icon: {}}")->Find("Icon")->GetTransform();
    const auto tweener = GUIPositionTweener::Tween(icon, {2, 2, 0}, 1, 0.5f, 0);
    // Set before the first frame runs, so it still holds back the start. At 0.72 s in total the
    // flight is 0.52 s old, about half of its 1 s, and the scale peaks at 1 + 0.5.
    tweener->Delay = 0.2f;
    RunSeconds(0.1);
    EXPECT_GT(ScreenSpot(Ref<SceneObject>(icon.Object())).Point.x, 540);
    RunSeconds(0.62);
    EXPECT_NEAR(icon.LocalScale().x, 1.5, 0.01);

    // Moves the target in mid-flight. By 1.32 s, past the 1.2 s of delay and flight, the icon must
    // be on the new spot and back at scale 1.
    tweener->SetTargetPosInScreenSpace({-3, 1, 0});
    RunSeconds(0.6);
    EXPECT_NEAR(glm::distance(icon.Position(), Vec3(-3, 1, 0)), 0, 0.001);
    EXPECT_EQ(icon.LocalScale().x, 1);
}

TEST_F(HudWidgetsTest, ScaleToFitTakesTheTighterSideAndLeavesAnEmptyRectangleAlone) {
    const auto box = Make(R"(
        size: 100
        children:
          Wide: {size: [200, 100], components: {ScaleToFit: {}}}
          Empty: {scale: 3, components: {ScaleToFit: {}}})");
    RunFrames();
    // The width allows 100 / 200 = 0.5 and the height 100 / 100 = 1; the smaller wins.
    EXPECT_EQ(box->Find("Wide")->GetTransform().LocalScale().x, 0.5f);
    // With no size there is no ratio to take, so the scale of 3 stays.
    EXPECT_EQ(box->Find("Empty")->GetTransform().LocalScale().x, 3);
}

TEST_F(HudWidgetsTest, ANameKeepsLettersOfAnyAlphabetAndTheListedCharacters) {
    const auto canvas = MakeCanvas(R"(
        Name:
          components:
            Text: {}
            InputField: {Label: ., FocusOnEnable: true}
            PlayerNameValidator: {InputField: ., AllowNumbers: false, AdditionalAllowedChars: "_¡"})");
    // The digit goes because AllowNumbers is false; the space and the angle brackets are neither
    // letters nor listed.
    Input::PushText("¡Jü1 _<ñ>");
    RunFrames();
    EXPECT_EQ(canvas->GetComponentInChildren<InputField>()->GetText(), "¡Jü_ñ");
}

TEST_F(HudWidgetsTest, AHoldIsReportedOnlyWhileTheFingerIsOnTheButton) {
    const auto button = MakeCanvas("{Hold: {size: 200, components: {Image: {}, HoldableButton: {}}}}")
                            ->GetComponentInChildren<HoldableButton>();
    float held = -1;
    button->onHoldDown.Add(this, [&](float seconds) { held = seconds; });
    PointerDown(button);
    RunSeconds(0.5);
    // Off the button, reports stop and the value stays near 0.5.
    PointerMove({10, 10});
    RunSeconds(0.5);
    EXPECT_NEAR(held, 0.5, 0.05);

    // Back on the button the report is near 1, so the time away counts too: the hold is measured
    // from the press. After the release it grows no further.
    PointerMove(button);
    PointerUp(button);
    RunSeconds(0.5);
    EXPECT_NEAR(held, 1, 0.06);
}

TEST_F(HudWidgetsTest, ADelayedFadeTakesTouchesFromItsStartAndBeginsAgainWhenShownAgain) {
    const auto view =
        Make("{components: {FakeParentViewBehaviour: {}}, children: {Late: {components: {DelayedFadeIn: {}}}}}");
    for (int showing = 0; showing < 2; ++showing) {
        const auto group = view->GetComponentInChildren<CanvasGroup>();
        RunSeconds(2);
        EXPECT_EQ(group->Alpha, 0);
        EXPECT_FALSE(group->Interactable);
        RunSeconds(0.4);
        EXPECT_GT(group->Alpha, 0);
        EXPECT_TRUE(group->Interactable);
        // Hiding and showing the view must restart the whole delay, so the second pass expects
        // alpha 0 again after 2 s.
        view->SetActive(false);
        view->SetActive(true);
    }
}

TEST_F(HudWidgetsTest, AnAdvertsCloseButtonComesAfterItsCountdown) {
    const auto advert = Make(R"(
        components:
          SimulatedAdCountdownCloseButton: {AssociatedButton: Close, CountdownImage: Dial, CountdownText: Seconds}
        children:
          Close: {components: {Button: {}}}
          Dial: {components: {Image: {}}}
          Seconds: {components: {Text: {}}})");
    advert->GetComponent<SimulatedAdCountdownCloseButton>()->StartCountdown(true);
    RunSeconds(1.1);
    EXPECT_EQ(advert->GetComponentInChildren<Text>()->GetText(), "04");
    EXPECT_FALSE(advert->Find("Close")->IsActiveSelf());
    // 5.2 s after the start the countdown is over: the button replaces the dial.
    RunSeconds(4.1);
    EXPECT_TRUE(advert->Find("Close")->IsActiveSelf());
    EXPECT_FALSE(advert->Find("Dial")->IsActiveSelf());
}

}  // namespace
}  // namespace test
