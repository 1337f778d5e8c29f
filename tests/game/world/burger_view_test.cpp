/*
 * Dresses a burger view in skins built by hand and checks the parts it shows: bun, layers, outline
 * colour, number and flag. Each test gets a fresh view from the fixture, applies one or more skins
 * to it and then looks the parts up by their paths. Incomplete skins are covered too: the view
 * still draws them as far as it can, while the skin's own check throws.
 */
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/views/food_view.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;

constexpr Color Mustard{1, 0.8f, 0.1f};

class BurgerViewTest : public EngineTest {
protected:
    BurgerViewTest() {
        // Crumbs is listed in HideOnSkip, so its going away shows that a skip reached the layer.
        // The bare layer below has no animator at all.
        Define("layer", R"(
            components:
              FoodLayer: {Animator: ., HideOnSkip: [Crumbs]}
              Animator: {Parameters: {AttachLeft: trigger, AttachRight: trigger}, States: {Waiting: {}}}
            children:
              Crumbs: {})");
        Define("bare_layer", "components: {FoodLayer: {}}");
    }

    // A skin that passes its check as it stands when it has a layer, so a test can spoil one thing
    // and know what is being refused. The bun is made anew on each call, and the number and name
    // return in the expected error text.
    BurgerSkinDefinition Burger(int layers) const {
        BurgerSkinDefinition burger;
        burger.Number = 7;
        burger.DisplayName = "Food/Test";
        burger.Bun = std::make_shared<BurgerBunType>();
        burger.Bun->TopBun = _sprite;
        burger.Bun->BottomBun = _sprite;
        burger.OutlinesColor = Mustard;
        for (int i = 0; i < layers; ++i) burger.Layers.push_back(Assets::FindTemplate("layer"));
        return burger;
    }

    // Members are initialised before the constructor's body runs, so this object is made before
    // the layer templates are defined and must not refer to them.
    Ref<SceneObject> _object = Make(R"(
        components:
          BurgerView:
            ContentLayersParent: Burger/Layers
            LevelNumber: Number
            BunTop: Burger/Top
            BunBottom: Burger/Bottom
            BunSprinkles: Burger/Sprinkles
            Face: Burger/Face
            HandLeft: Burger/HandLeft
            HandRight: Burger/HandRight
            Flag: Burger/Flag/Picture
            BurgerTransform: Burger
            FlagTransform: Burger/Flag
        children:
          Number: {components: {Text: {}}}
          Burger:
            children:
              Bottom: {components: {Image: {}}}
              Layers: {}
              Top: {components: {Image: {}}}
              Sprinkles: {components: {Image: {}}}
              Face: {components: {Image: {}}}
              HandLeft: {components: {Image: {}}}
              HandRight: {components: {Image: {}}}
              Flag: {children: {Picture: {components: {Image: {}}}}})");
    // Has to stay below the object, since members are initialised in the order of their
    // declaration.
    Ref<BurgerView> _view = _object->GetComponent<BurgerView>();
    std::shared_ptr<Sprite> _sprite = std::make_shared<Sprite>();
};

TEST_F(BurgerViewTest, AppliesTheBunTheLayersAndTheOutlines) {
    _view->ApplySkin(Burger(5), nullptr);
    // The second skin replaces the layers of the first: 3 remain, not 8.
    _view->ApplySkin(Burger(3), nullptr);

    EXPECT_EQ(_view->ContentLayers().size(), 3);
    EXPECT_EQ(_object->Find("Burger/Top")->GetComponent<Image>()->GetSprite(), _sprite);
    EXPECT_EQ(_object->Find("Burger/Face")->GetComponent<Image>()->GetColor(), Mustard);
    EXPECT_EQ(_object->Find("Number")->GetComponent<Text>()->GetText(), "7");
    // Without sprinkles their image is off.
    EXPECT_FALSE(_object->Find("Burger/Sprinkles")->GetComponent<Image>()->IsEnabled());
}

TEST_F(BurgerViewTest, ScalesTheBurgerButKeepsTheFlagsSize) {
    BurgerSkinDefinition burger = Burger(1);
    burger.Scale = 0.8f;
    _view->ApplySkin(burger, nullptr);
    EXPECT_FLOAT_EQ(_object->Find("Burger")->GetTransform().LocalScale().x, 0.8f);
    // The flag is a child of the burger, so it takes the inverse scale: 1 / 0.8 = 1.25, and 0.8 *
    // 1.25 gives its full size again.
    EXPECT_FLOAT_EQ(_object->Find("Burger/Flag")->GetTransform().LocalScale().x, 1.25f);

    // A scale of 0 must not blow the flag up to infinity.
    burger.Scale = 0;
    // With no inverse to take, the flag keeps the 1.25 of the call before, so this step depends on
    // the first one.
    _view->ApplySkin(burger, nullptr);
    EXPECT_FLOAT_EQ(_object->Find("Burger")->GetTransform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(_object->Find("Burger/Flag")->GetTransform().LocalScale().x, 1.25f);
}

TEST_F(BurgerViewTest, ABurgerWithoutABunIsStillDrawnAndRefusedByTheCheck) {
    BurgerSkinDefinition burger = Burger(2);
    burger.Bun = nullptr;
    _view->ApplySkin(burger, nullptr);
    // The view reports the missing bun and carries on, so the layers and the outline colour are
    // still applied.
    ExpectError("burger lvl 7 (named 'Food/Test') has no bun defined!");
    EXPECT_EQ(_view->ContentLayers().size(), 2);
    EXPECT_EQ(_object->Find("Burger/Face")->GetComponent<Image>()->GetColor(), Mustard);
    EXPECT_ANY_THROW(burger.Check());

    // Starts again from a whole burger, so that the scale of 0 is the only reason left for the
    // check to throw.
    burger = Burger(1);
    burger.Scale = 0;
    EXPECT_ANY_THROW(burger.Check());
    EXPECT_NO_THROW(Burger(1).Check());
}

TEST_F(BurgerViewTest, SkippingShowsTheBurgerAtRestWithoutItsFace) {
    _view->ApplySkin(Burger(2), nullptr);
    // The attach animations are started first, so that the skip has something to cut short.
    for (const Ref<FoodLayer>& layer : _view->ContentLayers()) layer->PlayAttachAnim(false, {});
    EXPECT_TRUE(_object->Find("Burger/Layers")->Child(0).Find("Crumbs")->IsActiveSelf());

    _view->SkipAllAnimations();
    for (const char* part : {"Burger/Face", "Burger/HandLeft", "Burger/HandRight"}) {
        EXPECT_FALSE(_object->Find(part)->IsActiveSelf()) << part;
    }
    for (const Ref<FoodLayer>& layer : _view->ContentLayers()) {
        EXPECT_FALSE(layer->Object().Find("Crumbs")->IsActiveSelf());
        EXPECT_FALSE(layer->GetComponent<Animator>()->IsEnabled());
    }
    // The skip hides the face but does not lock it: it can be shown again afterwards.
    _view->SetFaceVisible(true);
    EXPECT_TRUE(_object->Find("Burger/Face")->IsActiveSelf());
}

TEST_F(BurgerViewTest, ALayerWithoutAnAnimatorStillReportsItsImpact) {
    const Ref<FoodLayer> layer = Make("base: bare_layer")->GetComponent<FoodLayer>();
    int impacts = 0;
    // An impact before any attachment has no callback to run and must pass quietly.
    layer->OnImpact();
    layer->PlayAttachAnim(true, {this, [&] { ++impacts; }});
    // With no animator to bring the impact, the test calls it itself. The callback has to run
    // exactly once in all.
    layer->OnImpact();
    EXPECT_EQ(impacts, 1);
}

TEST_F(BurgerViewTest, AnotherKindOfUnitLeavesTheBurgerAsItWas) {
    _view->ApplySkin(Burger(2), nullptr);
    // A puppet's skin is not a burger's, so the view ignores it and the two layers stay.
    _view->ApplySkin(PuppetSkinDefinition{}, nullptr);
    EXPECT_EQ(_view->ContentLayers().size(), 2);
}

}  // namespace
}  // namespace test
