/*
 * Drives a button, a slider and an input field with simulated touches, text and keys, then checks
 * their state and what they show. Pushed text and keys take effect when frames run, so the checks
 * come after a helper that runs them. The button tests share one scene and a click counter, while
 * the others build their own scene.
 */
#include "engine/core/methods.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

// Receives the click that the scene text wires up. The text finds the type and its method by name,
// so one has to be registered and the other described.
class ClickTally : public Component {
public:
    void DescribeMethods(Methods& m) override { m("Add", this, &ClickTally::Add); }
    void Add(int amount) { Total += amount; }
    int Total = 0;
};
REGISTER_TYPE(ClickTally);

class ButtonTest : public TouchTest {
protected:
    // The members below are initialised before this body and in the order of their declaration, so
    // _canvas has to stay ahead of _button, which is looked up in it.
    ButtonTest() {
        _button->OnClick.Add(this, [this] { ++_clicks; });
    }

    // Shade comes after Buy, so it covers the button once it is switched on.
    Ref<SceneObject> _canvas = MakeCanvas(R"(
        Buy:
          size: 200
          components:
            CanvasGroup: {}
            ClickTally: {}
            Button: {TargetGraphic: Face, DisabledTint: "#808080", OnClick: [{Target: ., Method: Add, Argument: 5}]}
          children:
            Face: {size: 200, components: {Image: {}}}
        Shade: {active: false, anchor: stretch, components: {HitArea: {}}})");
    Ref<Button> _button = _canvas->Find("Buy")->GetComponent<Button>();
    int _clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOnItself) {
    // One tap reaches both kinds of listener: the lambda counts 1, and the entry in the text adds
    // its argument of 5.
    Tap(_button);
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_button->GetComponent<ClickTally>()->Total, 5);

    Drag(_button, {10, 10});
    Drag({10, 10}, _button);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, IsReachableExactlyWhenATapWouldClickIt) {
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { _button->SetInteractable(!on); },
        [&](bool on) { _button->SetEnabled(!on); },
        [&](bool on) { _button->GetComponent<CanvasGroup>()->Interactable = !on; },
        [&](bool on) { _canvas->Find("Shade")->SetActive(on); },
    };
    // Each obstacle is put up and taken away again, so that the next one starts from a free
    // button.
    for (const auto& obstruct : obstacles) {
        for (const bool obstructed : {true, false}) {
            obstruct(obstructed);
            _clicks = 0;
            Tap(_button);
            EXPECT_EQ(_clicks, obstructed ? 0 : 1);
            EXPECT_EQ(_button->IsReachable(), !obstructed);
        }
    }
}

TEST_F(ButtonTest, SinksWhileTheFingerIsOnItAndGreysWhenLocked) {
    // The button is 200 units or 100 pixels tall, so its top edge is at 480 + 50 = 530. A point 2
    // pixels inside shows the background once the button sinks.
    const auto topEdge = [] { return Screenshot().At(270, 528); };
    PointerDown(_button);
    EXPECT_THAT(topEdge(), IsColor("#000000"));
    PointerMove({10, 10});
    RunSeconds(0.2);
    EXPECT_THAT(topEdge(), IsColor("#ffffff"));
    PointerMove(_button);
    EXPECT_THAT(topEdge(), IsColor("#000000"));

    // The lock is set while the object is inactive, so the tint has to be right when it returns.
    // The press that was going on must leave no trace either: the edge is back in place.
    _button->Object().SetActive(false);
    _button->SetInteractable(false);
    _button->Object().SetActive(true);
    EXPECT_THAT(topEdge(), IsColor("#808080"));
}

using ControlsTest = TouchTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto canvas = MakeCanvas("Bar: {size: [400, 40], components: {Image: {}, Slider: {Max: 8, Fill: .}}}");
    const auto slider = canvas->GetComponentInChildren<Slider>();
    // The bar spans pixels 170 to 370, so 220 is a quarter of the way along, which is 2 out of 8.
    Tap({220, 480});
    EXPECT_NEAR(slider->GetValue(), 2, 1e-3f);
    EXPECT_NEAR(slider->GetComponent<Image>()->FillAmount(), 0.25f, 1e-3f);
    // The finger ends well off the bar; the drag still counts, and the value stops at Max.
    Drag(slider, {530, 100});
    EXPECT_EQ(slider->GetValue(), 8);
}

TEST_F(ControlsTest, AnInputFieldTakesFilteredTypingWhileItHasTheFocus) {
    const auto canvas = MakeCanvas(R"(
        Field:
          size: [600, 100]
          components: {HitArea: {}, InputField: {Label: Label, Placeholder: Hint, CharacterLimit: 5}}
          children: {Label: {anchor: stretch, components: {Text: {}}}, Hint: {}})");
    const auto field = canvas->GetComponentInChildren<InputField>();
    // Returning 0 drops the typed character.
    field->Validator = {this, [](char32_t typed) { return typed == U'7' ? 0 : typed; }};
    const auto shownAfterTyping = [&](std::string_view text) {
        Input::PushText(text);
        RunFrames();
        return canvas->GetComponentInChildren<Text>()->PlainText();
    };

    EXPECT_EQ(shownAfterTyping("x"), "");
    EXPECT_TRUE(canvas->Find("Field/Hint")->IsActiveSelf());
    Tap(field);
    EXPECT_TRUE(Input::IsTextEntryWanted());
    EXPECT_EQ(shownAfterTyping(""), "");
    EXPECT_TRUE(canvas->Find("Field/Hint")->IsActiveSelf()) << "the hint stays until something is typed";
    // The 7 and the line break are left out and don't use up the limit of 5. The limit counts
    // characters, not bytes: the five that are kept take 9 bytes in UTF-8, and x would be the
    // sixth.
    EXPECT_EQ(shownAfterTyping("Z7ö\nééüx"), "Zöééü");
    EXPECT_FALSE(canvas->Find("Field/Hint")->IsActiveSelf());
    Input::Push(Key::Backspace);
    EXPECT_EQ(shownAfterTyping(""), "Zöéé");

    Tap({10, 10});
    EXPECT_FALSE(Input::IsTextEntryWanted());
    EXPECT_EQ(shownAfterTyping("x"), "Zöéé");

    std::string submitted;
    field->OnSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    Tap(field);
    // Enter is pushed before the exclamation mark, yet the submitted text has it, so text typed in
    // the same frame goes in before the field submits.
    Input::Push(Key::Enter);
    shownAfterTyping("!");
    EXPECT_EQ(submitted, "Zöéé!");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, AnInputFieldsCaretStandsBeforeItsHintAndThenAfterWhatIsTyped) {
    const auto canvas = MakeCanvas(R"(
        Field:
          size: [600, 100]
          components: {HitArea: {}, InputField: {Label: Label, Placeholder: Hint, Caret: Label/Caret}}
          children:
            Label: {anchor: stretch, components: {Text: {}}, children: {Caret: {size: [4, 40], components: {Image: {}}}}}
            Hint: {anchor: stretch, components: {Text: {Text: Type a name}}})");
    const auto field = canvas->GetComponentInChildren<InputField>();
    const Ref<Text> hint = canvas->Find("Field/Hint")->GetComponent<Text>();
    const Ref<SceneObject> caret = canvas->Find("Field/Label/Caret");
    Tap(field);
    RunFrames();
    // Caret and hint have different parents, so they are compared in world space, from where the
    // hint's ink begins and not from the edge of its box.
    const float hintStart = hint->GetTransform().TransformPoint({hint->InkBounds().X, 0, 0}).x;
    EXPECT_LT(caret->GetTransform().Position().x, hintStart);

    Input::PushText("Abc");
    RunFrames();
    const Ref<Text> label = canvas->Find("Field/Label")->GetComponent<Text>();
    EXPECT_NEAR(caret->GetTransform().Position().x, label->GetTransform().TransformPoint({label->EndPosition(), 0}).x,
                0.01f);
}

}  // namespace
}  // namespace test
