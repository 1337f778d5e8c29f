/*
 * Turns presses of one finger into clicks and into a short sink-and-shrink effect. The pointer
 * handlers track the finger and whether it is on the button, SetFingerInside notes when a rise
 * begins, and Modify works out the drawn depth from that, leaving the transform untouched.
 */
#include "engine/ui/controls/button.h"

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace engine {
namespace {

// A button goes down at once, but takes this long to come up, so that even the shortest tap shows.
constexpr double RiseSeconds = 0.12;

}  // namespace

REGISTER_TYPE(Button);

void Button::Describe(Fields& f) {
    Control::Describe(f);
    f("OnClick", _calls)("ClickSound", _clickSound)("Sink", _sink)("PressedScale", _pressedScale);
}

void Button::Check() const {
    for (const MethodCall& call : _calls) call.RequireMethod();
}

void Button::Click() {
    if (!AcceptsInput()) return;
    Sound::Play(_clickSound);
    for (const MethodCall& call : _calls) call.Invoke();
    OnClick.Dispatch();
}

void Button::OnPointerDown(PointerEventData& data) {
    // A second finger is ignored until the first is lifted.
    if (_finger || !AcceptsInput()) return;
    _finger = data.Finger;
    SetFingerInside(true);
}

void Button::OnPointerUp(PointerEventData& data) {
    if (_finger != data.Finger) return;
    // Must come before the reset: without a finger IsPressed is already false, and no rise would
    // start.
    SetFingerInside(false);
    _finger.reset();
}

void Button::OnPointerEnter(PointerEventData& data) {
    if (_finger == data.Finger) SetFingerInside(true);
}

void Button::OnPointerExit(PointerEventData& data) {
    if (_finger == data.Finger) SetFingerInside(false);
}

void Button::Modify(CanvasState& state) const {
    // Falls from 1 to 0 during the rise: 0.03 s after release it is 0.75, and a _pressedScale of
    // 0.96 then draws the button at 0.97.
    const float depth = IsPressed() ? 1 : static_cast<float>((_risenAt - Time::Unscaled()) / RiseSeconds);
    if (depth <= 0) return;
    const Transform& transform = GetTransform();
    const Vec3 centre = transform.TransformPoint({transform.LocalRect().Center(), 0});
    const float scale = Lerp(1.0f, _pressedScale, depth);
    Mat4 press(scale);
    // The first term keeps the centre in place while the rest shrinks towards it. The whole column
    // is replaced because Mat4(scale) also puts the scale in its last element, which must be 1.
    press[3] = Vec4(centre * (1 - scale) + transform.TransformVector({0, -_sink * depth, 0}), 1);
    state.Displacement = state.Displacement.value_or(Mat4(1)) * press;
}

void Button::OnDisable() {
    Control::OnDisable();
    _finger.reset();
    // Keeps an unfinished rise from showing when the button is enabled again.
    _risenAt = 0;
}

void Button::SetFingerInside(bool inside) {
    if (IsPressed() && !inside) _risenAt = Time::Unscaled() + RiseSeconds;
    _fingerIsInside = inside;
}

}  // namespace engine
