#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/method_call.h"
#include "engine/ui/canvas_modifier.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/pointer_events.h"

namespace engine {

class SoundClip;

// Something to tap. While it is held it is drawn smaller and lower, together with its children; its transform stays as
// it is, so layout, tweens and animators are free to use that.
class Button : public Control,
               public IPointerPressHandler,
               public IPointerClickHandler,
               public IPointerHoverHandler,
               public ICanvasModifier {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Does what a tap does, if the button accepts input.
    void Click();
    // A finger that came down on the button is still on it.
    bool IsPressed() const { return _finger && _fingerIsInside; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerClick(PointerEventData&) override { Click(); }
    void Modify(CanvasState& state) const override;

    Signal<> OnClick;

protected:
    void OnDisable() override;

private:
    void SetFingerInside(bool inside);

    std::vector<MethodCall> _calls;
    std::shared_ptr<SoundClip> _clickSound;
    float _sink = 6;
    float _pressedScale = 0.96f;

    std::optional<int> _finger;
    bool _fingerIsInside = false;
    // The unscaled time at which the button has come all the way up again.
    double _risenAt = 0;
};

}  // namespace engine
