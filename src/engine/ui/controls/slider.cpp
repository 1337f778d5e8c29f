#include "engine/ui/controls/slider.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_geometry.h"

namespace engine {

REGISTER_TYPE(Slider);

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f("Min", _min)("Max", _max)("Value", _value)("Fill", _fill)("Handle", _handle);
}

void Slider::Check() const {
    Require(_min <= _value && _value <= _max, "Value must be from Min to Max");
}

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    OnValueChanged.Dispatch(value);
}

void Slider::OnDrag(PointerEventData& data) {
    const std::optional<Vec2> point = ScreenToLocalPoint(GetTransform(), data.Position);
    if (!point || !AcceptsInput()) return;
    const Rect& track = GetTransform().LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(track.Min().x, track.Max().x, point->x)));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

}  // namespace engine
