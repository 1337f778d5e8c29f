/*
 * Checks how a plane's view dresses itself from a PlaneSkinDefinition, and what that definition
 * reports about its parts. The fixture registers two body templates and four wings and assembles a
 * complete _plane from them. Tests make views from the templates, apply _plane, change its parts
 * and apply it again. The rest query the definition, the mode skin and the check on build
 * animations directly. The fixture is built anew for each test, so changing _plane in one does not
 * affect another.
 */
#include "game/world/views/plane_view.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/world/skins/mode_skins.h"
#include "game/world/views/build/unit_build_animation.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Green{0, 1, 0};

// Each call returns a new sprite, so comparing pointers tells two pictures apart although their
// pixels are the same.
std::shared_ptr<Sprite> Picture() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, Color32{128, 128, 128, 255})),
                                    Rect(0, 0, 2, 2));
}

// A body template of each view, and a wing of each side and view whose one child says which it is.
class PlaneViewTest : public EngineTest {
protected:
    PlaneViewTest() {
        Make("base: world/paint_materials");
        for (const char* wing : {"left", "right", "left_top", "right_top"}) {
            // The child carries the wing's name and is also the target of the colourable part, so
            // one object tells both which wing was chosen and whether its paint arrived. Doubled
            // braces are how fmt writes a single one.
            Define(wing, fmt::format(R"(
                components: {{PlaneWingView: {{ColorableParts: [{{Targets: [{0}]}}]}}}}
                children: {{{0}: {{components: {{Image: {{}}}}}}}})",
                                     wing));
        }
        for (const char* view : {"PlaneViewInSlot", "PlaneViewOnTrack"}) {
            // The two bodies differ in nothing but the view component, so any difference in
            // pictures or wings comes from the view type. HasTopAttachment is the one place where
            // the fixture grants a top attachment; _plane has no setting of its own for it.
            Define(view, fmt::format(R"(
                components:
                  {}:
                    Body: Body
                    BodyPaint: Paint
                    BodyPaintAnim: Paint
                    WingParentLeft: Left
                    WingParentRight: Right
                    Propeller: {{BaseLayer: Propeller, PaintLayer: Propeller/Paint}}
                    Tail: {{BaseLayer: Tail, PaintLayer: Tail/Paint}}
                    HasTopAttachment: true
                children:
                  Body: {{components: {{Image: {{}}}}}}
                  Paint: {{components: {{Image: {{}}, PaintAnim: {{}}}}}}
                  Left: {{}}
                  Right: {{}}
                  Propeller: {{components: {{Image: {{}}}}, children: {{Paint: {{components: {{Image: {{}}}}}}}}}}
                  Tail: {{components: {{Image: {{}}}}, children: {{Paint: {{components: {{Image: {{}}}}}}}}}})",
                                     view));
        }
        _plane.Body = std::make_shared<PlaneBodyDefinition>();
        // These point at the components on the templates themselves, not at instances, which lets
        // a later test compare the skin's answer with the templates.
        _plane.Body->BodyTemplate = Assets::FindTemplate("PlaneViewInSlot")->GetComponent<APlaneView>();
        _plane.Body->TopBodyTemplate = Assets::FindTemplate("PlaneViewOnTrack")->GetComponent<APlaneView>();
        _plane.BodyMaterial.Color = Blue;
        _plane.Propeller = std::make_shared<PlanePartDefinition>();
        _plane.Propeller->MainSprite = _front;
        _plane.Propeller->TopViewSprite = _top;
        _plane.PropellerMaterial.Color = Red;
        // Tail and propeller share one definition but not one paint. With the tail's own material
        // switched off, blue on the tail can only come from the body, since the propeller is red.
        _plane.Tail = _plane.Propeller;
        _plane.UseTailMaterial = false;
        _plane.Wings = std::make_shared<PlaneWingsDefinition>();
        // The first entry fixes the element type of the list, so the four members must have the
        // same type to be reached through one pointer to member.
        for (const auto& [side, wing] : {std::pair{"left", &PlaneWingsDefinition::LeftWingTemplate},
                                         {"right", &PlaneWingsDefinition::RightWingTemplate},
                                         {"left_top", &PlaneWingsDefinition::LeftWingTopTemplate},
                                         {"right_top", &PlaneWingsDefinition::RightWingTopTemplate}}) {
            (*_plane.Wings).*wing = Assets::FindTemplate(side)->GetComponent<PlaneWingView>();
        }
        _plane.WingsSkin.ColorList = {{"", true, {Green}}};
    }

    Ref<APlaneView> View(const char* kind) { return Make(fmt::format("base: {}", kind))->GetComponent<APlaneView>(); }

    // A missing or destroyed wing reads as "none", so tests can compare names without checking the
    // Ref first.
    static std::string WingName(const Ref<PlaneWingView>& wing) {
        return wing ? wing->Object().Child(0).Name() : "none";
    }

    // The path must exist in the body template and carry an Image, as neither is checked here.
    static const Image& Layer(const Ref<APlaneView>& view, const char* path) {
        return *view->Object().Find(path)->GetComponent<Image>();
    }

    // Initialised before the constructor's body runs, which hands both pictures to the propeller.
    std::shared_ptr<Sprite> _front = Picture();
    std::shared_ptr<Sprite> _top = Picture();
    PlaneSkinDefinition _plane;
};

TEST_F(PlaneViewTest, EachViewTakesItsOwnPicturesAndWingsAndPaintsThem) {
    const Ref<APlaneView> front = View("PlaneViewInSlot");
    const Ref<APlaneView> top = View("PlaneViewOnTrack");
    front->ApplySkin(_plane, nullptr);
    top->ApplySkin(_plane, nullptr);

    EXPECT_EQ(Layer(front, "Propeller").GetSprite(), _front);
    // Base and paint layers show the same picture; the colour goes to the paint layer alone.
    EXPECT_EQ(Layer(front, "Propeller/Paint").GetSprite(), _front);
    EXPECT_EQ(Layer(top, "Propeller").GetSprite(), _top);
    EXPECT_EQ(Layer(front, "Propeller/Paint").GetColor(), Red);
    EXPECT_EQ(Layer(front, "Propeller").GetColor(), Color::White()) << "the base layer keeps the art's colours";
    EXPECT_EQ(Layer(front, "Tail/Paint").GetColor(), Blue) << "without a paint of its own the tail takes the body's";
    EXPECT_EQ(Layer(front, "Paint").GetColor(), Blue);

    EXPECT_EQ(WingName(front->WingLeftView()), "left");
    EXPECT_EQ(WingName(front->WingRightView()), "right");
    EXPECT_EQ(WingName(top->WingLeftView()), "left_top");
    EXPECT_EQ(WingName(top->WingRightView()), "right_top");
    EXPECT_EQ(top->WingLeftView()->Object().Child(0).GetComponent<Image>()->GetColor(), Green);

    // The skin of another kind of unit changes nothing.
    front->ApplySkin(CarSkinDefinition(), nullptr);
    // The wings from _plane are still there. A plane skin without wings would have removed them,
    // so a foreign skin is ignored and not treated as an empty one.
    EXPECT_EQ(WingName(front->WingLeftView()), "left");
}

TEST_F(PlaneViewTest, WingsComeAndGoWithTheDefinition) {
    const Ref<APlaneView> view = View("PlaneViewInSlot");
    view->ApplySkin(_plane, nullptr);
    const Ref<PlaneWingView> first = view->WingLeftView();

    // Applying an unchanged skin still replaces the wings, so a Ref to a wing must not be kept
    // across ApplySkin. The frames give the old wing time to be destroyed before the Ref is
    // tested.
    view->ApplySkin(_plane, nullptr);
    RunFrames();
    EXPECT_FALSE(first) << "replaced, and without a pool destroyed";
    EXPECT_EQ(WingName(view->WingLeftView()), "left");

    // Copied before the change, so the view receives a new definition with one wing missing and
    // the one it was given before stays as it was.
    _plane.Wings = std::make_shared<PlaneWingsDefinition>(*_plane.Wings);
    _plane.Wings->RightWingTemplate = nullptr;
    view->ApplySkin(_plane, nullptr);
    EXPECT_EQ(WingName(view->WingLeftView()), "left");
    EXPECT_EQ(WingName(view->WingRightView()), "none");

    _plane.Wings = nullptr;
    // Clears this pointer alone; the tail holds its own reference to the shared definition and
    // keeps it.
    _plane.Propeller = nullptr;
    view->ApplySkin(_plane, nullptr);
    EXPECT_EQ(WingName(view->WingLeftView()), "none");
    // A missing propeller is switched off, not destroyed, as its object belongs to the body
    // template. Wings are separate instances and are removed.
    EXPECT_FALSE(view->Object().Find("Propeller")->IsActiveSelf());
    RunFrames();
    // The view forgets the wing at once, but the child is counted only after frames have run and
    // its destruction is complete.
    EXPECT_EQ(view->Object().Find("Left")->ChildCount(), 0);
}

TEST_F(PlaneViewTest, APlaneHasTheSinglePartsItIsGivenAndNoOthers) {
    PlaneSkinDefinition bare;
    // Any and Undefined ask for no particular part, so even a plane with nothing defined satisfies
    // them. The single parts need their own piece of the definition.
    const std::vector<std::tuple<PlanePartType, bool, bool>> cases = {
        // part, on the plane of the fixture, on a bare plane
        {PlanePartType::Any, true, true},
        {PlanePartType::Undefined, true, true},
        {PlanePartType::Propeller, true, false},
        {PlanePartType::Tail, true, false},
        {PlanePartType::WingLeft, true, false},
        {PlanePartType::WingRight, true, false},
        {PlanePartType::TopAttachment, true, false},
        // Two parts at once, and a value that names none, are no part.
        {static_cast<PlanePartType>(3), false, false},
        {static_cast<PlanePartType>(32), false, false},
    };
    for (const auto& [part, onPlane, onBare] : cases) {
        EXPECT_EQ(_plane.HasPart(part), onPlane) << static_cast<int>(part);
        EXPECT_EQ(bare.HasPart(part), onBare) << static_cast<int>(part);
    }

    // Changes the definition in place, and HasPart sees it because it looks the part up on each
    // call. The right wing's top template is still set, which is not enough to count as a wing.
    _plane.Wings->RightWingTemplate = nullptr;
    EXPECT_FALSE(_plane.HasPart(PlanePartType::WingRight)) << "a side without its front wing has none";
    EXPECT_TRUE(_plane.HasPart(PlanePartType::WingLeft));
}

TEST_F(PlaneViewTest, AViewTypeThatIsNeitherHasNoPictureAndNoWing) {
    const auto neither = static_cast<UnitViewType>(2);
    // An unknown view type gets an empty answer, not the front picture as a fallback.
    EXPECT_EQ(_plane.Propeller->GetSprite(neither), nullptr);
    EXPECT_FALSE(_plane.Wings->GetLeftWingTemplate(neither));
    EXPECT_FALSE(_plane.Wings->GetRightWingTemplate(neither));
}

TEST_F(PlaneViewTest, TheSkinBuildsOnTheBodysViews) {
    const PlaneGameModeSkin skin;
    // The skin is built empty, so the templates come from the plane's body. The build animation
    // plays on the slot view, not the track view.
    EXPECT_EQ(skin.GetUnitTemplateInSlot(_plane), Assets::FindTemplate("PlaneViewInSlot"));
    EXPECT_EQ(skin.GetUnitTemplateOnTrack(_plane), Assets::FindTemplate("PlaneViewOnTrack"));
    EXPECT_EQ(skin.GetUnitBuildAnimTemplate(_plane), Assets::FindTemplate("PlaneViewInSlot"));
    EXPECT_FALSE(skin.GetUnitTemplateInSlot(CarSkinDefinition()));
    // A plane without a body has no template; the missing body must not be dereferenced.
    EXPECT_FALSE(skin.GetUnitTemplateOnTrack(PlaneSkinDefinition()));
}

TEST_F(PlaneViewTest, TheContentCheckRefusesABuildStepThatAsksForTwoParts) {
    const auto check = [&](const std::string& part) {
        // The part is in the path, so each call defines and loads an asset of its own.
        const std::string path = "build_" + part;
        Define(path, fmt::format(
                         "{{type: PlaneBuildAnimation, Components: [{{AnimatorBool: Wings, RequiredComponent: {}}}]}}",
                         part));
        Assets::Load<AUnitBuildAnimation>(path)->Check();
    };
    EXPECT_NO_THROW(check("WingLeft"));
    EXPECT_NO_THROW(check("Any"));
    // The part can be written as a number, which allows values that no single name stands for. 12
    // is 8 + 4, two parts at once; 32 is one bit, but beyond the known parts.
    EXPECT_THROW(check("12"), CheckError);
    EXPECT_THROW(check("32"), CheckError);
}

}  // namespace
}  // namespace test
