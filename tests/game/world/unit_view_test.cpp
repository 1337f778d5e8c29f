/*
 * Checks how unit views turn skin definitions into image layers, colours and vertex data, mostly
 * for cars, and how they take parts in and out of pools. Many tests dress one view several times,
 * because a reused view must lose whatever the unit before gave it. The fixture copies car
 * definitions from the game's assets and sums up a view's images as short words, so that a whole
 * stack of layers can be compared at once.
 */
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/text.h"
#include "framework/view/paint/paint_anim.h"
#include "game/world/views/car_view.h"
#include "game/world/views/colorized_effect.h"
#include "game/world/views/multi_colorable_view.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;
using ::testing::ElementsAre;

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// Adds nothing to its base; it is registered below so that scene text can name it.
class WingView : public AMultiColorableView {};
REGISTER_TYPE(WingView);

// Opens SetTemplateInstance to the tests; the empty ApplySkin is there only so that the class is
// complete.
class WingedView : public AUnitView {
public:
    using AUnitView::SetTemplateInstance;
    void ApplySkin(const AUnitSkinDefinition&, const std::shared_ptr<Sprite>&) override {}
};

class UnitViewTest : public EngineTest {
protected:
    UnitViewTest() { Make("base: world/paint_materials"); }

    // Copies the car part of a loaded definition into T, so a neon car or a truck gets a real body
    // while its own fields keep their defaults. The copy is shallow: what the asset holds by
    // pointer is still shared with it.
    template <class T = CarSkinDefinition>
    static T Car(const std::string& name) {
        T car;
        static_cast<CarSkinDefinition&>(car) = *Assets::Load<CarSkinDefinition>("modes/cars/units/cars/" + name);
        return car;
    }

    static void Dress(const Ref<SceneObject>& view, const AUnitSkinDefinition& unit) {
        view->GetComponent<AUnitView>()->ApplySkin(unit, nullptr);
    }

    // Each layer as "off", "plain", or "sprayed" if it follows the body's paint.
    static std::vector<std::string> Layers(const Ref<SceneObject>& parent) {
        std::vector<std::string> layers;
        // The order of the images is the order in the result, so the tests can tell lower layers
        // from upper ones.
        for (const Ref<Image>& image : parent->GetComponentsInChildren<Image>()) {
            const Ref<LinkedPaintAnim> paint = image->GetComponent<LinkedPaintAnim>();
            // A disabled image is off whatever its paint says, and a paint component that is
            // present but disabled counts as plain.
            layers.emplace_back(!image->IsEnabled() ? "off" : paint && paint->IsEnabled() ? "sprayed" : "plain");
        }
        return layers;
    }
};

TEST_F(UnitViewTest, ACarViewIsReusedForCarsWithOtherParts) {
    CarSkinDefinition loaded = Car("wildfire");
    auto& flames = loaded.BodyDetailLayers.front().BodyDetail;
    // The car is a copy but this detail is still the asset's own, so it is cloned before the
    // change below; otherwise later loads would see that change.
    flames = std::make_shared<CarBodyDetailDefinition>(*flames);
    flames->UnpaintedState = flames->Sprites.InSlot;
    // An empty layer at the end, to see that a view copes with a detail that is not there.
    loaded.BodyDetailLayers.emplace_back();
    const Ref<SceneObject> side = Instantiate(loaded.Build->TemplateInSlot);
    const Ref<SceneObject> top = Instantiate(loaded.Build->TemplateOnTrack);
    const Ref<SceneObject> chassis = side->Find("Fit/Car/Chassis");

    Dress(side, loaded);
    Dress(top, loaded);
    EXPECT_THAT(Layers(chassis->Find("Details")), ElementsAre("plain", "sprayed", "plain", "plain"));
    // White leaves the art's own colours, as the unpainted picture must not take the body's paint.
    EXPECT_EQ(chassis->Find("Details")->Child(0).GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_EQ(Layers(top->Find("Car/Details")).size(), 3);
    EXPECT_EQ(top->GetComponentInChildren<Text>()->GetText(), "24");

    Dress(side, Car("little_pip"));
    // The four layers made for the first car stay and are only switched off, ready for the next
    // one.
    EXPECT_THAT(Layers(chassis->Find("Details")), ElementsAre("off", "off", "off", "off"));
    EXPECT_FALSE(chassis->Find("Back/Exhaust")->IsActiveSelf());

    Dress(side, Car("blue_streak"));
    EXPECT_THAT(Layers(chassis->Find("Details")), ElementsAre("sprayed", "off", "off", "off"));
    // The car before had hidden the exhaust, so this one must switch it on again.
    EXPECT_TRUE(chassis->Find("Back/Exhaust")->IsActiveSelf());
}

// Turning a number keeps 0, 1 and 8, swaps 6 and 9 and reverses the order, so 16 reads as 91 and
// needs its dot. This is a plain function of the number, so no engine is set up.
TEST(RoofNumberTest, ANumberThatReadsAsAnotherUpsideDownIsMarked) {
    const std::vector<std::pair<int, std::string>> cases = {
        {6, "6."},  {9, "9."},  {16, "16."}, {19, "19."}, {18, "18."},  // turned: 9, 6, 91, 61, 81
        {8, "8"},   {11, "11"}, {69, "69"},                             // the same when turned
        {10, "10"}, {60, "60"},                                         // turned, they start with a nought
        {7, "7"},   {26, "26"}, {40, "40"},                             // no longer digits when turned
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(RoofNumberText(number), text) << number;
}

TEST_F(UnitViewTest, NeonAndCargoShowOnlyForTheirOwnKindOfCar) {
    const Ref<SceneObject> neonView =
        Make("{components: {NeonCarViewOnTrack: {Neon: Glow}}, children: {Glow: {components: {Image: {}}}}}");
    auto neon = Car<NeonCarSkinDefinition>("wildfire");
    neon.NeonMaterial.Color = Blue;
    Dress(neonView, neon);
    EXPECT_EQ(neonView->GetComponentInChildren<Image>()->GetColor(), Blue);
    Dress(neonView, Car("wildfire"));
    // For any other car the glow is made fully transparent.
    EXPECT_EQ(neonView->GetComponentInChildren<Image>()->GetColor().A, 0);

    const Ref<SceneObject> truckView = Make(R"(
        components: {TruckCarViewInSlot: {NewBodyBack: Back, CargoDetail: Cargo/Layer}}
        children: {Back: {components: {Image: {}}}, Cargo: {children: {Layer: {components: {Image: {}}}}}})");
    auto truck = Car<TruckSkinDefinition>("thunder_rig");
    // The empty entry in the middle has nothing to show, so three entries should give two layers.
    // The wheel is just a sprite at hand.
    truck.CargoDetailLayers = {{truck.Wheel, {Red}}, {}, {truck.Wheel, {Blue}}};
    Dress(truckView, truck);
    EXPECT_EQ(truckView->Find("Back")->GetComponent<Image>()->GetColor(), truck.BodyMaterial.Color);
    EXPECT_THAT(Layers(truckView->Find("Cargo")), ElementsAre("plain", "plain"));
    // The second layer is not in the scene text, so the view added it, and its blue shows that the
    // empty entry was skipped without losing the third.
    EXPECT_EQ(truckView->Find("Cargo")->Child(1).GetComponent<Image>()->GetColor(), Blue);
}

TEST_F(UnitViewTest, ColoursPairWithPartsByPosition) {
    const Ref<SceneObject> wing = Make(R"(
        components:
          PaintAnim: {}
          WingView:
            ColorableParts: [{Name: Tip, Targets: [A]}, {Targets: [B], AnimatePaint: false}, {Targets: [C]}]
        children: {A: {components: {Image: {}}}, B: {components: {Image: {}}}, C: {components: {Image: {}}}})");
    const Ref<WingView> view = wing->GetComponent<WingView>();
    // Two colours for three parts. The first uses its own red; the second has its flag off and
    // takes the blue passed to ApplySkin; the third has no entry and stays white.
    MultiColorablePartsSkin colors{{{"", true, {Red}}, {"", false, {Red}}}};
    view->ApplySkin(colors, {Blue}, wing->GetComponent<PaintAnim>());

    const auto colorOf = [&](int child) { return wing->Child(child).GetComponent<Image>()->GetColor(); };
    EXPECT_THAT((std::array{colorOf(0), colorOf(1), colorOf(2)}), ElementsAre(Red, Blue, Color::White()));
    // Only A follows the paint: B has AnimatePaint off, and C was given no colour.
    EXPECT_THAT(Layers(wing), ElementsAre("sprayed", "plain", "plain"));

    // Brings the list to one entry for each part and takes over the part names, with a stand-by
    // text where a part has none.
    colors.UpdateList(view);
    ASSERT_EQ(colors.ColorList.size(), 3);
    EXPECT_EQ(colors.ColorList[0].GetPartName(), "Tip");
    EXPECT_EQ(colors.ColorList[1].GetPartName(), "Unnamed Part");
}

TEST_F(UnitViewTest, SubObjectsArePooledOnceThereIsAPool) {
    // Placed and scaled away from the origin on purpose, so that the identity matrix below proves
    // the instance was reset under its parent.
    Define("wing", "{at: [5, 5], scale: 2, components: {WingView: {}}}");
    const Ref<WingView> original = Assets::FindTemplate("wing")->GetComponent<WingView>();
    const Ref<SceneObject> parent = SceneObject::Create("Plane");
    Ref<WingView> wing;
    WingedView::SetTemplateInstance(wing, original, parent);
    const Ref<WingView> unpooled = wing;
    EXPECT_EQ(wing->GetTransform().LocalToWorld(), Mat4(1));

    // The pools arrive only now, so the first wing was made without one and the second comes from
    // them.
    Make("base: world/pools");
    WingedView::SetTemplateInstance(wing, original, parent);
    const Ref<WingView> pooled = wing;
    WingedView::SetTemplateInstance(wing, {}, parent);
    // Lets pending destruction finish. The unpooled wing is then gone for good, while the pooled
    // one lives on outside the parent.
    RunFrames();
    EXPECT_FALSE(wing);
    EXPECT_FALSE(unpooled);
    EXPECT_TRUE(pooled);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(UnitViewTest, AMaterialComponentKeepsItsPaintInTheVertices) {
    const Ref<SceneObject> part = Make(R"(
        size: [10, 10]
        components:
          Image: {Material: materials/ui_colorized}
          UnitMaterialComponent: {UnitMaterial: {Color: "#ff0000", Shininess: 0.5, Glossiness: 0.75}})");
    Image& image = *part->GetComponent<Image>();
    RunFrames();
    const std::shared_ptr<Material> copy = image.GetMaterial();
    // The image works on a copy, so its settings do not reach others that use the shared asset.
    EXPECT_NE(copy, Assets::Load<Material>("materials/ui_colorized"));
    // The first value is the shininess; the second fits 1 - 0.75, the glossiness turned round.
    EXPECT_EQ(image.GetMesh().Vertices.at(0).Uv[2], Vec2(0.5f, 0.25f));

    // The colour stays the same, so only the effect can ask for the new mesh.
    part->GetComponent<UnitMaterialComponent>()->UnitMaterial.MidtoneBoost = 0.25f;
    RunFrames();
    EXPECT_EQ(image.GetMesh().Vertices.at(0).Uv[3], Vec2(1, 0.25f)) << "x: it takes paint";
    // The new value travelled in the vertices, so the material did not have to be copied again.
    EXPECT_EQ(image.GetMaterial(), copy);
}

}  // namespace
}  // namespace test
