/*
 * Runs the game with its tutorial switched on and checks how steps advance, how the tutorial
 * follows a change of mode, whether its texts fit, and how it gives way to a window. The fixture's
 * helpers go through the current mode to its tutorial, and the tests drive that with FinishStep,
 * purchases and taps. The arrow is tested apart, on a bare canvas without the game.
 */
#include "engine/locale/localization.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/items/unit_store.h"
#include "game/hud/tutorial/mechanic_tutorial_controller.h"
#include "game/hud/tutorial/tutorial_arrow_controller.h"
#include "game/hud/tutorial/tutorial_step.h"
#include "game/windows/text_tutorial/text_tutorial_window_controller.h"
#include "support/game_test.h"

namespace test {
namespace {

class TutorialTest : public GameTest {
protected:
    bool SkipsTutorial() const override { return false; }

    // Looked up on each call, because ChangeMode replaces the tutorial and a kept reference would
    // dangle.
    static AMechanicTutorialController& Tutorial() { return *GameMode::Current()->TutorialInstance(); }
    static std::string Step() { return Tutorial().CurrentStep()->StepName; }
    static Ref<SceneObject> Part(std::string_view path) { return Tutorial().Object().Find(path); }
};

TEST_F(TutorialTest, AWaitEndsItsOwnStepAndNoLaterOne) {
    const auto buy = [this] {
        GameMode::Current()->UnitStore()->PurchaseUnit(1, BoxQuality::NoBox, Vec3(0), false);
        RunSeconds(0.5);
    };
    // This wait belongs to the opening step. The two FinishStep calls leave that step behind, so
    // the purchase below must not push "Buy a car" onward.
    Tutorial().WaitForBuyCar();
    Tutorial().FinishStep();
    Tutorial().FinishStep();
    RunSeconds(0.5);
    buy();
    EXPECT_EQ(Step(), "Buy a car");

    // Now the wait belongs to the current step, and the same purchase does advance it.
    Tutorial().WaitForBuyCar();
    buy();
    EXPECT_EQ(Step(), "Buy its twin");
}

TEST_F(TutorialTest, AChangeOfModeLeavesOneTutorialThatWorksOnTheNewBoard) {
    const auto cars = GameMode::Current()->Definition();
    // Takes over the cars mode but sets its tutorial template to null.
    Define("quiet_mode", "{base: modes/cars/mode, TutorialTemplate: ~}");
    ChangeMode(Assets::Load<GameModeDefinition>("quiet_mode"));
    // Inactive objects count too, so a tutorial that was merely hidden would fail here.
    EXPECT_TRUE(Scenes::FindComponents<ATutorialController>(Inactive::Include).empty());
    EXPECT_FALSE(GameMode::Current()->UnitBoxManager()->IsSuspended());

    ChangeMode(cars);
    EXPECT_EQ(Scenes::FindComponents<ATutorialController>(Inactive::Include).size(), 1u);
    Tutorial().FinishStep();
    RunSeconds(0.5);
    // The helper button must buy a level 1 unit in the new board's economy, which shows the
    // tutorial is wired to the current mode.
    Tap(Part("Stage/ButtonHelper"));
    EXPECT_EQ(CurrentEconomy().GetNumUnitsBought(1), 1);
}

TEST_F(TutorialTest, EveryLineFitsTheBubbleInEveryLanguage) {
    const auto steps = Assets::Load<TutorialStepList>("modes/cars/tutorial/steps");
    const Ref<Text> words = Part("Stage/Scene/Bubble/Body/Words")->GetComponent<Text>();
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.Code);
        for (const TutorialStep& step : steps->Steps) {
            // Puts each step's words into the one bubble label, which saves playing through the
            // steps. The translation is fetched after SetLanguage because it depends on the
            // language set.
            words->SetText(step.BubbleTerm.GetTranslation());
            EXPECT_TRUE(words->Fits()) << words->GetText();
        }
        for (const Ref<Text>& label : Tutorial().GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(label->Fits()) << label->GetText();
        }
    }
}

TEST_F(TutorialTest, StepsAsideForAWindowSuchAsTheWrittenTutorial) {
    // "Hidden" must stay out of sight because its entry turns UseTitle off. "UI/Continue" is a
    // term and appears translated, while "Tap them." appears as written.
    Define("manual", R"({type: TextTutorialWindowContent, WindowTitle: Manual, ListOfContentDataObjects: [
        {Title: Boxes, Body: Tap them.}, {UseTitle: false, Title: Hidden, Body: UI/Continue}]})");
    const TextTutorialWindowContext context{Assets::Load<TextTutorialWindowContent>("manual")};
    const auto window = TavrinGame::WindowMgr()->OpenWindowOnRoot("TextTutorial", context);
    RunSeconds(3);
    for (const char* text : {"Manual", "Boxes", "Tap them.", "Continue"}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("Hidden"));
    // "Skip" belongs to the tutorial: it is gone while the window is open and returns once it
    // closes, with the step unchanged.
    EXPECT_FALSE(Shows("Skip"));

    Tap(window->WindowController()->Object().Find("Panel/CloseButton"));
    RunSeconds(1);
    EXPECT_TRUE(Shows("Skip"));
    EXPECT_EQ(Step(), "Welcome");
}

using TutorialArrowTest = TouchTest;

TEST_F(TutorialArrowTest, StandsOnTheSideThatItPointsFrom) {
    const auto canvas = MakeCanvas("{Target: {}, Arrow: {components: {TutorialArrowController: {}}}}");
    const auto arrow = canvas->GetComponentInChildren<TutorialArrowController>();
    arrow->Initialize(canvas->Find("Target"), Vec3(2), 50, ArrowDirection::ToLeft);

    EXPECT_TRUE(canvas->Find("Target/Arrow"));
    // An arrow that points left stands to the right of its target, at +50.
    EXPECT_NEAR(arrow->GetTransform().LocalPosition().x, 50, 0.01);
    EXPECT_EQ(arrow->GetTransform().LocalEulerAngles().z, -90);
    EXPECT_EQ(arrow->GetTransform().LocalScale(), Vec3(2, -2, 2));

    arrow->Initialize(canvas->Find("Target"), Vec3(1), 50, ArrowDirection::None);
    EXPECT_FALSE(arrow->Object().IsActiveSelf());
}

}  // namespace
}  // namespace test
