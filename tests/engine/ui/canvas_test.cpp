/*
 * Builds small scenes from text on a canvas and checks them by the colour of a pixel and by the
 * name of the first object that a raycast returns. Both checks turn canvas units into screen
 * pixels in the same way, so a point means the same place to either. The tests change the
 * hierarchy or a component and ask again, which covers draw order, fades, masks and hit tests.
 * Colours are chosen so that a wrong order, a lost fade or a part drawn twice gives a different
 * value.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_geometry.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

// The helpers take points in canvas units from the centre and assume a screen of 540 x 960, where
// a unit is half a pixel: (300, 0) becomes pixel (420, 480). They don't hold for another screen
// size, so the test that resizes the screen does without them.
class CanvasTest : public TouchTest {
protected:
    // What is drawn at a point of the canvas.
    static Color32 PixelAt(int x, int y) { return Screenshot().At(270 + x / 2, 480 + y / 2); }
    static std::string TopmostAt(float x, float y) {
        const std::vector<RaycastHit> hits = RaycastAll({270 + x / 2, 480 + y / 2});
        return hits.empty() ? "" : hits.front().Object->Name();
    }
};

TEST_F(CanvasTest, FillsTheViewOfEitherKindOfCameraOnAnyScreen) {
    const auto canvas = MakeCanvas();
    EXPECT_NEAR(canvas->GetTransform().WorldCorners()[2].x, 5.4f, 1e-4f);

    // The scale is 0.5 in each case, since the canvas keeps at least 1080 x 1920 units in view and
    // gives the surplus to one side: 540 x 1260 pixels make 1080 x 2520 units.
    const std::pair<glm::ivec2, Vec2> sizes[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{960, 960}, {1920, 1920}}};
    // Off the origin, the canvas has to follow the camera and can't pass by being centred on the
    // world.
    Camera::Main()->GetTransform().SetPosition({3, 1, -20});
    for (const bool orthographic : {true, false}) {
        for (const auto& [screen, expected] : sizes) {
            Camera::Main()->Orthographic = orthographic;
            Screen::Resize(screen);
            RunFrames();
            const Rect bounds = ScreenBounds(canvas->GetTransform());
            EXPECT_LT(glm::distance(canvas->GetTransform().Size(), expected), 0.01f);
            EXPECT_LT(glm::length(bounds.Min()) + glm::distance(bounds.Max(), Vec2(screen)), 0.01f);
            EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f, 1e-3f);
        }
    }
}

TEST_F(CanvasTest, APartThatIsDrawnOnTopCoversLaterSiblingsAndKeepsItsFade) {
    // First comes before Second, so plain hierarchy order would hide Top under the blue square.
    MakeCanvas(R"(
        Heap:
          components: {DrawOnTop: {Part: Top}}
          children:
            First:
              components: {CanvasGroup: {Alpha: 0.5}}
              children: {Top: {size: 100, components: {Image: {Color: "#ff0000"}}}}
            Second: {size: 200, components: {Image: {Color: "#0000ff"}}}
            Third: {at: [300, 0], size: 100, components: {Image: {Color: "#00ff0080"}}})");
    // Red at half alpha over opaque blue leaves half of each. Without the group's fade this would
    // be ff0000.
    EXPECT_THAT(PixelAt(0, 0), IsColor("#800080"));
    // Green at alpha 80 over black gives 80; a second pass would bring it to about c0.
    EXPECT_THAT(PixelAt(300, 0), IsColor("#008000")) << "drawn once";
}

// A runner alone on the track has its number drawn over its head, as each of several has.
TEST_F(CanvasTest, APartThatIsDrawnOnTopGoesOverTheRestOfAHeapOfOne) {
    MakeCanvas(R"(
        Heap:
          components: {DrawOnTop: {Part: Top}}
          children:
            Only:
              children:
                Top: {size: 100, components: {Image: {Color: "#ff0000"}}}
                Rest: {size: 200, components: {Image: {Color: "#0000ff"}}})");
    // Rest comes later and is larger, so red at the centre is due to DrawOnTop. The point at 80 is
    // past Top's edge at 50 and still inside Rest, which reaches to 100.
    EXPECT_THAT(PixelAt(0, 0), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt(80, 0), IsColor("#0000ff"));
}

// Units in cells: each cell's tile goes under every unit, so that a unit that reaches over the next cell lies on its
// tile; parts named to go on top still go over all, and every graphic is drawn once, with its fade.
TEST_F(CanvasTest, TilesDrawnUnderneathLieUnderWhatTheirNeighboursReachOverThemWith) {
    // Along x the first tile spans -100 to 100 and its unit 50 to 150. The second tile spans 100
    // to 300, its unit 70 to 130 and its top 90 to 110. The points below are picked from these
    // overlaps.
    MakeCanvas(R"(
        Heap:
          components: {DrawUnderneath: {Part: Tile}, DrawOnTop: {Part: Top}}
          children:
            First:
              components: {CanvasGroup: {Alpha: 0.5}}
              children:
                Tile: {size: 200, components: {Image: {Color: "#ff0000"}}}
                Unit: {at: [100, 0], size: 100, components: {Image: {Color: "#00ff00"}}}
            Second:
              at: [200, 0]
              children:
                Tile: {size: 200, components: {Image: {Color: "#0000ff80"}}}
                Top: {at: [-100, 0], size: 20, components: {Image: {}}}
                Unit: {at: [-100, 0], size: 60, components: {Image: {Color: "#ff00ff"}}})");
    // The second tile leaves 000080 on black; the unit at half alpha then halves the blue to 40
    // and adds 80 of green.
    EXPECT_THAT(PixelAt(140, 0), IsColor("#008040")) << "the first unit over the second tile";
    EXPECT_THAT(PixelAt(100, 0), IsColor("#ffffff")) << "the top over the second unit";
    EXPECT_THAT(PixelAt(-50, 0), IsColor("#800000")) << "the first tile with its fade";
    EXPECT_THAT(PixelAt(250, 0), IsColor("#000080")) << "drawn once";
}

TEST_F(CanvasTest, WhatIsDrawnOnTopIsHitFirstAsTheHierarchyChanges) {
    const auto canvas = MakeCanvas(R"(
        Red: {size: 200, components: {Canvas: {SortingOrder: 1}, Image: {Color: "#ff0000", RaycastTarget: true}}}
        Green: {size: 200, components: {Image: {Color: "#00ff00", RaycastTarget: true}}}
        Blue: {size: 200, components: {Image: {Color: "#0000ff", RaycastTarget: true}}})");
    // The raycast comes before the screenshot, with no frame run after the change, so the hit
    // order has to be current as soon as the hierarchy changes.
    const auto expectOnTop = [](const std::string& name, const std::string& color) {
        EXPECT_EQ(TopmostAt(0, 0), name);
        EXPECT_THAT(PixelAt(0, 0), IsColor(color)) << name;
    };
    // Its sorting order of 1 has no effect until sorting is overridden. As the first sibling, Red
    // starts under the other two.
    const auto nested = canvas->Find("Red")->GetComponent<Canvas>();

    expectOnTop("Blue", "#0000ff");
    canvas->Find("Green")->SetAsLastSibling();
    expectOnTop("Green", "#00ff00");
    nested->SetOverrideSorting(true);
    expectOnTop("Red", "#ff0000");
    nested->SetOverrideSorting(false);
    canvas->Find("Green")->DestroyNow();
    expectOnTop("Blue", "#0000ff");
    canvas->Find("Blue")->SetActive(false);
    expectOnTop("Red", "#ff0000");
    // Switching a nested canvas off takes its graphic out of both drawing and hit tests; it is not
    // handed to the canvas above.
    nested->SetEnabled(false);
    expectOnTop("", "#000000");
    Make("{name: Cover, components: {Canvas: {Mode: Overlay}, Image: {RaycastTarget: true}}}");
    expectOnTop("Cover", "#ffffff");
}

TEST_F(CanvasTest, GroupsFadeAndMasksCutOnlyWhatIsBelowThem) {
    // The masks cross: Outer lets through 400 x 200 and Inner 200 x 400, so what is left of Big is
    // the 200 x 200 square that they share.
    const auto canvas = MakeCanvas(R"(
        Outer:
          size: [400, 200]
          components: {RectMask: {}, CanvasGroup: {Alpha: 0.5}}
          children:
            Inner:
              size: [200, 400]
              components: {CanvasGroup: {Alpha: 0.5}, RectMask: {}}
              children:
                Big: {size: 600, components: {Image: {RaycastTarget: true}}}
                Beyond: {at: [150, 0], size: 40, components: {Image: {}}}
                Popup: {at: [-400, 0], size: 40, components: {Canvas: {OverrideSorting: true}, Image: {RaycastTarget: true}}}
        After: {at: [400, 0], size: 40, components: {Image: {}}})");
    const auto isVisible = [&](const std::string& name) {
        return canvas->Find("Outer/Inner/" + name)->GetComponent<Graphic>()->IsVisible();
    };

    // Two groups at 0.5 multiply to 0.25, which turns white into 40.
    EXPECT_THAT(PixelAt(90, 90), IsColor("#404040"));
    // This point is inside Outer but not Inner, and the next is inside Inner but not Outer, so
    // each mask is seen to cut.
    EXPECT_THAT(PixelAt(150, 0), IsColor("#000000"));
    EXPECT_THAT(PixelAt(0, 110), IsColor("#000000"));
    // Overriding its sorting frees Popup from the masks above it, but not from the fades.
    EXPECT_THAT(PixelAt(-400, 0), IsColor("#404040"));
    EXPECT_THAT(PixelAt(400, 0), IsColor("#ffffff"));
    EXPECT_EQ(TopmostAt(90, 90), "Big");
    EXPECT_EQ(TopmostAt(110, 0), "");
    EXPECT_EQ(TopmostAt(0, 110), "");
    EXPECT_EQ(TopmostAt(-400, 0), "Popup");
    EXPECT_TRUE(isVisible("Big"));
    EXPECT_TRUE(isVisible("Popup"));
    // Beyond spans 130 to 170, wholly past Inner's edge at 100, whereas Big is cut but still shows
    // in part.
    EXPECT_FALSE(isVisible("Beyond"));

    // Alpha governs what is drawn and not what is hit: at zero Big can't be seen and still takes
    // the raycast.
    canvas->Find("Outer")->GetComponent<CanvasGroup>()->Alpha = 0;
    EXPECT_THAT(PixelAt(0, 0), IsColor("#000000"));
    EXPECT_FALSE(isVisible("Popup"));
    EXPECT_EQ(TopmostAt(0, 0), "Big");
}

TEST_F(CanvasTest, HitTestsFollowTheTransformAndTheSwitchesAbove) {
    // Turned by 90 degrees, Flat is 20 wide and 400 tall, and the padding along its own y makes it
    // reach 10 + 20 = 30 to either side. So 25 hits and 35 misses. A z scale of 0 leaves its
    // matrix without an inverse in three dimensions, so the hit test can't depend on one.
    const auto canvas = MakeCanvas(R"(
        Flat: {size: [400, 20], rotation: 90, scale: [1, 1, 0], components: {HitArea: {HitPadding: [0, 20]}}}
        Window:
          at: [300, 0]
          components: {CanvasGroup: {}, GraphicRaycaster: {}}
          children:
            Panel: {size: 100, components: {HitArea: {}}}
            Decoration: {size: 100, components: {Image: {}}}
            Shrunk: {size: 100, scale: 0, components: {HitArea: {}}})");
    EXPECT_EQ(TopmostAt(25, 190), "Flat");
    EXPECT_EQ(TopmostAt(35, 0), "");
    EXPECT_EQ(TopmostAt(300, 0), "Panel");

    const auto window = canvas->Find("Window");
    // Window's raycaster takes over what is below it, and the canvas's own reports nothing there.
    // The one hit is Panel: Decoration is not a raycast target, and Shrunk has no area.
    EXPECT_EQ(window->GetComponent<GraphicRaycaster>()->Raycast({420, 480}).size(), 1u);
    EXPECT_TRUE(canvas->GetComponent<GraphicRaycaster>()->Raycast({420, 480}).empty());

    window->GetComponent<CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_EQ(TopmostAt(300, 0), "");
    window->GetComponent<CanvasGroup>()->BlocksRaycasts = true;
    // The canvas's raycaster does not step in for one that is switched off.
    window->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(300, 0), "");
}

// Each canvas keeps its draw order until its own part of the hierarchy, or an object above it, changes; every kind of
// change is still followed.
TEST_F(CanvasTest, EachCanvasFollowsTheChangesInItsPartAndAboveIt) {
    const auto canvas = MakeCanvas(R"(
        Left: {at: [-300, 0], size: 100, components: {Image: {Color: "#ff0000"}}}
        Holder:
          children:
            Inner: {at: [300, 0], size: 100, components: {Canvas: {OverrideSorting: true}, Image: {Color: "#00ff00"}}})");
    const auto inner = canvas->Find("Holder/Inner");
    // The lists are read straight after each change, with no frame run, so a stale one would show.
    const auto namesIn = [](const Ref<SceneObject>& object) {
        std::vector<std::string> names;
        for (const Graphic* graphic : object->GetComponent<Canvas>()->Contents().Graphics())
            names.push_back(graphic->Object().Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(namesIn(canvas), Names{"Left"});
    EXPECT_EQ(namesIn(inner), Names{"Inner"});

    const auto added = Make("{name: Added, size: 50, components: {Image: {}}}", inner);
    EXPECT_EQ(namesIn(inner), (Names{"Inner", "Added"})) << "added";
    EXPECT_EQ(namesIn(canvas), Names{"Left"});
    const auto left = canvas->Find("Left");
    // One move has to refresh two lists, that of the canvas it leaves and that of the one it
    // enters.
    left->SetParent(inner);
    EXPECT_EQ(namesIn(canvas), Names{}) << "moved out";
    EXPECT_EQ(namesIn(inner), (Names{"Inner", "Added", "Left"})) << "moved in";
    // The first sibling still comes after Inner, since a parent's graphic goes before those of its
    // children.
    left->SetAsFirstSibling();
    EXPECT_EQ(namesIn(inner), (Names{"Inner", "Left", "Added"})) << "reordered";
    left->SetActive(false);
    EXPECT_EQ(namesIn(inner), (Names{"Inner", "Added"})) << "switched off";
    added->DestroyNow();
    EXPECT_EQ(namesIn(inner), Names{"Inner"}) << "destroyed";
    EXPECT_THAT(PixelAt(300, 0), IsColor("#00ff00"));
    canvas->Find("Holder")->AddComponent<CanvasGroup>([](CanvasGroup& group) { group.Alpha = 0; });
    EXPECT_THAT(PixelAt(300, 0), IsColor("#000000")) << "a group above";
}

}  // namespace
}  // namespace test
