/*
 * Edits one line of UTF-8 text at its end while the field holds the focus, which one field at a
 * time can have. Update reads the keys through WithTyping and passes the result to SetText, which
 * signals a change only if there is one. Show brings label, hint and caret in line with the value
 * and the focus, and runs every frame while focused so that the caret blinks.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. In the pair C3 A9, A9 continues and
    // C3 starts, so a backspace removes both.
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && !StartsCharacter(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

REGISTER_TYPE(InputField);

void InputField::Describe(Fields& f) {
    Control::Describe(f);
    f.Required("Label", _label)("Placeholder", _placeholder)("Caret", _caret);
    f("Text", _value)("CharacterLimit", _limit)("FocusOnEnable", _focusOnEnable);
}

void InputField::SetText(std::string_view text) {
    if (text == _value) return;
    _value = text;
    // Restarts the blink, so the caret is visible right after a change.
    _blinkStart = Time::Unscaled();
    Show();
    OnValueChanged.Dispatch(_value);
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !Interactable() || IsFocused()) return;
    // The old field must let go first, as its Unfocus turns text entry off and would undo the call
    // below.
    if (_focused) _focused->Unfocus();
    _focused = this;
    _blinkStart = Time::Unscaled();
    Input::SetTextEntry(true);
    EventSystem::Current().AnyPress.Add(this, &InputField::OnAnyPress);
    Show();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    _focused.Reset();
    Input::SetTextEntry(false);
    EventSystem::Current().AnyPress.Remove(this, &InputField::OnAnyPress);
    Show();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (AcceptsInput()) Focus();
}

void InputField::OnEnable() {
    Control::OnEnable();
    _label->SetRichText(false);
    if (_focusOnEnable) Focus();
    // Needed even after Focus, which returns without showing anything when it refuses.
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Update() {
    if (!IsFocused()) return;
    Show();
    // A field locked by a canvas group keeps the focus but ignores the keys.
    if (!AcceptsInput()) return;
    SetText(WithTyping());
    if (Input::WasPressed(Key::Enter)) {
        // The focus goes before the signal, so a handler may focus this or another field and have
        // that last.
        Unfocus();
        OnSubmit.Dispatch(_value);
    }
}

void InputField::OnAnyPress(const PointerEventData& data) {
    if (data.Hovered.empty() || !data.Hovered.back()->IsWithin(Object())) Unfocus();
}

std::string InputField::WithTyping() const {
    std::string text = _value;
    if (Input::WasPressed(Key::Backspace)) DropLastCharacter(text);
    for (std::string_view typed = Input::TypedText(); !typed.empty();) {
        char32_t character = PopCharacter(typed);
        if (Validator) character = Validator(character);
        // Counts characters, not bytes, and does so anew for each one typed: with a limit of 3 and
        // two present, the first of two typed fits and the second is dropped.
        const bool hasRoom = _limit <= 0 || std::ranges::count_if(text, StartsCharacter) < _limit;
        // Drops control characters, and also the 0 with which a validator refuses one.
        if (character >= U' ' && hasRoom) AppendCharacter(text, character);
    }
    return text;
}

void InputField::Show() {
    _label->SetText(_value);
    // The hint stays until something is typed, so that a field that takes the focus at once still says what it wants.
    if (_placeholder) _placeholder->SetActive(_value.empty());
    if (!_caret) return;
    // On for the first half of each cycle: 1.2 s after the start it shows, at 1.7 s it does not.
    _caret->SetActive(IsFocused() && std::fmod(Time::Unscaled() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2);
    if (!IsFocused()) return;
    // Over a shown hint the caret stands just before it, not in the middle of its words.
    Vec3 position = _label->GetTransform().TransformPoint({_label->EndPosition(), 0});
    const Ref<Text> hint = _placeholder && _value.empty() ? _placeholder->GetComponent<Text>() : nullptr;
    // A hint without ink leaves the caret at the end of the label; otherwise just x is taken from
    // the hint, a fifth of its font size before the ink.
    if (const Rect ink = hint ? hint->InkBounds() : Rect{}; ink.Width > 0) {
        const float gap = hint->FittedSize() * 0.2f;
        position.x = hint->GetTransform().TransformPoint({ink.X - gap, 0, 0}).x;
    }
    _caret->GetTransform().SetPosition(position);
}

}  // namespace engine
