#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/pointer_events.h"

namespace engine {

class Image;

// Picks a number by where a finger is along the object's width.
class Slider : public Control, public IPointerPressHandler, public IDragHandler {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    float GetValue() const { return _value; }
    // Clamped to the range.
    void SetValue(float value);

    void OnPointerDown(PointerEventData& data) override { OnDrag(data); }
    void OnDrag(PointerEventData& data) override;

    Signal<float> OnValueChanged;

private:
    void OnEnable() override;
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    // Anchored at the value's share of its parent's width.
    Ref<Transform> _handle;
};

}  // namespace engine
