#pragma once

#include <optional>

#include "engine/ui/events/pointer_events.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Slides its content inside the content's parent, the viewport, by finger or wheel. It coasts when let go, and springs
// back from beyond either end. While it is disabled it leaves the content alone. Give the viewport a RectMask.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    Transform& Content() const { return *_content; }
    Transform& Viewport() const { return *_content->Parent(); }
    Axis Direction() const { return _direction; }

    // How far the content is scrolled from its top or left end: from 0 to ScrollSize, and beyond while it is stretched.
    float ScrollPosition() const;
    // Stops any coasting; a position out of range gives the nearest end.
    void SetScrollPosition(float position);
    // By how much the content is longer than the viewport.
    float ScrollSize() const;
    // The position as a share of the scroll size; 0 when there is nothing to scroll.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float share) { SetScrollPosition(share * ScrollSize()); }
    // The same counted upwards, like y: 1 at the top and 0 at the bottom.
    float VerticalNormalizedPosition() const { return 1 - NormalizedPosition(); }
    void SetVerticalNormalizedPosition(float share) { SetNormalizedPosition(1 - share); }

    bool IsDragged() const { return _finger.has_value(); }
    void StopMovement();

    void OnDragPossible(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnWheel(PointerEventData& data) override;

protected:
    // The content may have moved, or the viewport may have another size.
    virtual void OnViewChanged() {}

    // An override must call these.
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float seconds);
    void MoveTo(float position);
    float Clamped(float position) const { return Clamp(position, 0, ScrollSize()); }
    // Which way the content moves along its axis as the position grows.
    float Sign() const { return _direction == Vertical ? 1.0f : -1.0f; }
    std::optional<float> FingerPosition(const PointerEventData& data) const;

    Ref<Transform> _content;
    Axis _direction = Vertical;
    float _wheelStep = 160;

    std::optional<int> _finger;
    // The position that the drag asks for, less the finger's.
    float _grip = 0;
    float _lastPosition = 0;
    float _velocity = 0;
};

}  // namespace engine
