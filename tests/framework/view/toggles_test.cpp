/*
 * Checks toggles that pass a boolean state on to objects, components and images, a group that
 * lights a stretch of its items, and a button that flips at a tap. The first two are driven by
 * direct calls on made objects, the button by taps on a canvas.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/view/toggles/toggle_button.h"
#include "framework/view/toggles/toggleable.h"
#include "support/touch_test.h"

namespace test {
namespace {

using namespace framework;
using ::testing::ElementsAre;

using TogglesTest = TouchTest;

TEST_F(TogglesTest, ItemsShowTheStateAtStartAndAtEachChange) {
    // A starts inactive and B active, the opposite of what State: true asks for, so the first
    // check fails unless the state is applied at start.
    const Ref<SceneObject> root = Make(R"(
        components: {ToggleItems: {State: true, Items: [Objects, Lamp, Switch]}}
        children:
          A: {active: false}
          B: {components: {Image: {}}}
          Objects: {components: {ToggleSceneObject: {OnSceneObject: A, OffSceneObject: B}}}
          Switch: {components: {ToggleComponent: {TargetComponent: "B:Image"}}}
          Lamp: {components: {Image: {}, ToggleImage: {VisibleOffState: false, ChangeColor: true, OnStateColor: "#f00"}}})");
    const Ref<Image> lamp = root->Find("Lamp")->GetComponent<Image>();
    // In this order: object A, object B, the lamp's image, and the image on B.
    const auto shown = [&] {
        return std::vector{root->Find("A")->IsActiveSelf(), root->Find("B")->IsActiveSelf(), lamp->IsEnabled(),
                           root->Find("B")->GetComponent<Image>()->IsEnabled()};
    };
    RunFrames();
    EXPECT_THAT(shown(), ElementsAre(true, false, true, true));

    root->GetComponent<IToggleable>()->SetState(false);
    EXPECT_THAT(shown(), ElementsAre(false, true, false, false));
    // Without a visible off state the lamp is disabled rather than recoloured, so it keeps the red
    // of its on state.
    EXPECT_EQ(lamp->GetColor(), (Color{1, 0, 0, 1})) << "a hidden image keeps its colour";
}

TEST_F(TogglesTest, AGroupLightsItsRangeWhenItsStateChanges) {
    const Ref<ToggleItemsGroup> group = Make<ToggleItemsGroup>();
    for (int i = 0; i < 5; ++i) group->Items.push_back(Make<ToggleComponent>());
    const auto lit = [&] {
        std::string pattern;
        for (const Ref<AToggleable>& item : group->Items) pattern += item->State() ? '*' : '.';
        return pattern;
    };
    // The numbers act as a start and a count, where -1 means up to the end: items 2, 3 and 4.
    group->Setup(true, 2, -1);
    EXPECT_EQ(lit(), "..***");
    // Starting at 3 with a count of 4, only two items are left to light. The range is lit although
    // the new state is false; what matters is that it differs from the last one.
    group->Setup(false, 3, 4);
    EXPECT_EQ(lit(), "...**");
    // The state is false already, so the new range is stored but not shown. It appears with the
    // next change, as the two items from 0.
    group->Setup(false, 0, 2);
    EXPECT_EQ(lit(), "...**");
    group->SetState(true);
    EXPECT_EQ(lit(), "**...");
}

TEST_F(TogglesTest, AToggleButtonFlipsWithEachTapWhileEnabled) {
    Define("on", "{type: Sprite, Size: 10}");
    Define("off", "{type: Sprite, Size: 10}");
    // The sprite names are quoted because YAML 1.1 reads a bare on or off as a boolean.
    const Ref<ToggleButton> toggle = MakeCanvas(R"(
        Sound:
          size: 200
          components: {HitArea: {}, Button: {}, ToggleButton: {OnSprite: "on", OffSprite: "off"}}
          children: {Icon: {components: {Image: {}}}})")
                                         ->GetComponentInChildren<ToggleButton>();
    std::vector<bool> heard;
    toggle->OnStatusChanged.Add(this, [&](bool on) { heard.push_back(on); });
    RunFrames();

    Tap(toggle);
    EXPECT_EQ(toggle->GetComponentInChildren<Image>()->GetSprite(), toggle->OnSprite);
    Tap(toggle);
    // The status is false already and is still announced, which accounts for the second false in
    // `heard`. The tap on the disabled button adds nothing.
    toggle->SetNewStatus(false);
    toggle->SetEnabled(false);
    Tap(toggle);
    EXPECT_THAT(heard, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace test
