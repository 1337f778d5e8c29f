#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/pointer_events.h"

namespace engine {

class Text;

// One line that the player types into, always at its end. A tap gives it the focus; Enter, or a press anywhere else,
// takes that away.
class InputField : public Control, public IPointerClickHandler {
public:
    void Describe(Fields& f) override;

    const std::string& GetText() const { return _value; }
    // Neither the validator nor the limit applies to this.
    void SetText(std::string_view text);

    bool IsFocused() const { return _focused == this; }
    void Focus();
    void Unfocus();

    void OnPointerClick(PointerEventData&) override;

    // Answers what to put in place of a typed character: itself, another, or 0 to drop it.
    Callback<char32_t(char32_t)> Validator;
    Signal<const std::string&> OnValueChanged;
    // Enter was pressed.
    Signal<const std::string&> OnSubmit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnAnyPress(const PointerEventData& data);
    std::string WithTyping() const;
    void Show();

    static inline PerRunRef<InputField> _focused;

    Ref<Text> _label;
    // Shown while the field is empty and not focused.
    Ref<SceneObject> _placeholder;
    Ref<SceneObject> _caret;
    std::string _value;
    // In characters; 0 for none.
    int _limit = 0;
    bool _focusOnEnable = false;
    double _blinkStart = 0;
};

}  // namespace engine
