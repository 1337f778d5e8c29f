/*
 * Runs a build animation on a small view made from inline templates, without the window that
 * normally surrounds it. Build() puts the layers into a skin, applies it to the view, and gives
 * the controller the animation, view and animator before activating it. From there the tests let
 * time pass or send pointer events, and read the result from the animator's triggers, each layer's
 * state name and the number of completions.
 */
#include "engine/anim/animator.h"
#include "game/windows/new_unit/build_anim_controller.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/views/food_view.h"
#include "support/model_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class DishView : public AFoodView {};
REGISTER_TYPE(DishView);

class BuildAnimationsTest : public ModelTest {
protected:
    // A layer stays in Waiting until one of its two triggers moves it, so the name of its current
    // state tells which side it came from.
    BuildAnimationsTest() {
        Define("slice", R"(
            components:
              FoodLayer: {Animator: .}
              Animator:
                Parameters: {AttachLeft: trigger, AttachRight: trigger}
                States:
                  Waiting: {On: {AttachLeft: Left, AttachRight: Right}}
                  Left: {Events: {0.1: OnImpact}}
                  Right: {Events: {0.1: OnImpact}})");
        Define("patty", "{base: slice, components: {FoodLayer: {IsHeavyImpact: true, AdditionalAttachDelay: 1}}}");
        _controller->SignalOnComplete.Add(this, [this] { ++_completions; });
    }

    // The layer names must have been passed to Define() before. An empty list gives a skin without
    // layers. Activation comes last, when the controller already has its unit.
    void Build(const std::string& animation, const std::vector<std::string>& layers) {
        BurgerSkinDefinition burger;
        for (const std::string& layer : layers) burger.Layers.push_back(Assets::FindTemplate(layer));
        Define("animation", animation);
        _view->ApplySkin(burger, nullptr);
        _controller->InitializeForUnit(Assets::Load<AUnitBuildAnimation>("animation"), burger, *_view, _animator);
        _controller->Object().SetActive(true);
    }

    std::vector<std::string_view> Sides() const {
        std::vector<std::string_view> sides;
        for (const Ref<FoodLayer>& layer : _view->ContentLayers()) {
            sides.push_back(layer->GetComponent<Animator>()->CurrentStateName());
        }
        return sides;
    }

    // The only state has no transitions, so nothing uses a trigger up and GetBool() can still read
    // it long after it was set.
    Ref<DishView> _view = Make(R"(
        components:
          DishView: {ContentLayersParent: .}
          Animator:
            Parameters: {Start: trigger, Impact: trigger, ImpactHeavy: trigger, Finish: trigger}
            States: {Idle: {}})")
                              ->GetComponent<DishView>();
    // Members are initialised in the order of their declaration, so _view has to stand before this
    // one.
    Ref<Animator> _animator = _view->GetComponent<Animator>();
    Ref<BuildAnimController> _controller =
        Make("components: {BuildAnimController: {}}")->GetComponent<BuildAnimController>();
    int _completions = 0;
};

TEST_F(BuildAnimationsTest, FoodLayersAlternateSidesUnlessSwiped) {
    Build("type: FoodBuildAnimation", {"slice", "slice", "patty", "slice"});
    RunSeconds(1.5);
    EXPECT_TRUE(_animator->GetBool("Start"));
    EXPECT_EQ(Sides().front(), "Waiting");
    RunSeconds(0.5);
    EXPECT_THAT(Sides(), ElementsAre("Left", "Right", "Waiting", "Waiting"));
    EXPECT_FALSE(_animator->GetBool("ImpactHeavy"));

    // By turns the third layer would come from the left. A drag to the left, two steps of -20,
    // makes it come from the right instead, and the whole gesture brings no more than that one
    // layer.
    PointerEventData leftwards;
    leftwards.Delta = {-20, 0};
    _controller->OnBeginDrag(leftwards);
    _controller->OnDrag(leftwards);
    _controller->OnDrag(leftwards);
    _controller->OnPointerClick(leftwards);
    _controller->OnEndDrag(leftwards);
    RunSeconds(1.25);
    EXPECT_THAT(Sides(), ElementsAre("Left", "Right", "Right", "Waiting"));
    EXPECT_TRUE(_animator->GetBool("ImpactHeavy"));

    // The fourth layer follows the swiped Right with a Left, and completion still waits for a
    // later moment.
    RunSeconds(0.5);
    EXPECT_EQ(Sides().back(), "Left");
    EXPECT_EQ(_completions, 0);
    RunSeconds(2);
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(_animator->GetBool("Finish"));
}

TEST_F(BuildAnimationsTest, ADishWithoutLayersStillCompletes) {
    Build("type: FoodBuildAnimation", {});
    RunSeconds(2);
    EXPECT_EQ(_completions, 1);
}

// Despite the tap at the start, the trigger is set between 1.1 and 1.4 seconds and completion
// follows between 1.4 and 1.6.
TEST_F(BuildAnimationsTest, TheBasicAnimationTakesItsTimeWhateverThePlayerDoes) {
    Build("{type: BasicBuildAnimation, AnimatorTrigger: Finish}", {});
    PointerEventData tap;
    _controller->OnPointerClick(tap);
    RunSeconds(1.1);
    EXPECT_FALSE(_animator->GetBool("Finish"));
    RunSeconds(0.3);
    EXPECT_TRUE(_animator->GetBool("Finish"));
    EXPECT_EQ(_completions, 0);
    RunSeconds(0.2);
    EXPECT_EQ(_completions, 1);
}

}  // namespace
}  // namespace test
