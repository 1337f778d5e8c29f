#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_geometry.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float Friction = 2.2f;
constexpr float SpringRate = 16;
constexpr float VelocityTracking = 25;
constexpr float RestingSpeed = 8;
// How much of the finger's movement the content follows just beyond an end.
constexpr float Give = 0.5f;

// Ever less of an overshoot shows, and never more than the viewport.
float Stretch(float overshoot, float viewSize) {
    return overshoot * Give * viewSize / (std::abs(overshoot) * Give + viewSize);
}

float Unstretch(float shown, float viewSize) {
    return shown * viewSize / (Give * std::max(viewSize - std::abs(shown), 1.0f));
}

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Fields& f) {
    f.Required("Content", _content)("Direction", _direction)("WheelStep", _wheelStep);
}

void ScrollView::Check() const {
    Require(!_content || (_content->Parent() && _content->Parent()->Object().IsWithin(Object())),
            "Content must lie below the scroll view");
}

float ScrollView::ScrollPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 origin = _content->LocalPosition();
    const Vec2 scale = _content->LocalScale();
    return _direction == Vertical ? origin.y + content.Max().y * scale.y - view.Max().y
                                  : view.X - origin.x - content.X * scale.x;
}

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    MoveTo(std::isnan(position) ? 0 : Clamped(position));
}

float ScrollView::ScrollSize() const {
    const float length = _content->Size()[_direction] * _content->LocalScale()[_direction];
    return std::max(length - Viewport().Size()[_direction], 0.0f);
}

float ScrollView::NormalizedPosition() const {
    const float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

void ScrollView::StopMovement() {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    const std::optional<float> finger = FingerPosition(data);
    if (_finger || !finger) return;
    _finger = data.Finger;
    _lastPosition = ScrollPosition();
    const float inRange = Clamped(_lastPosition);
    _grip = inRange + Unstretch(_lastPosition - inRange, Viewport().Size()[_direction]) - *finger;
}

void ScrollView::OnDrag(PointerEventData& data) {
    const std::optional<float> finger = FingerPosition(data);
    if (_finger != data.Finger || !finger) return;
    const float wanted = _grip + *finger;
    const float inRange = Clamped(wanted);
    MoveTo(wanted == inRange ? wanted : inRange + Stretch(wanted - inRange, Viewport().Size()[_direction]));
}

void ScrollView::OnEndDrag(PointerEventData& data) {
    if (_finger == data.Finger) _finger.reset();
}

void ScrollView::OnWheel(PointerEventData& data) {
    if (!_finger) SetScrollPosition(ScrollPosition() - data.Wheel * _wheelStep);
}

void ScrollView::Awake() {
    // So that the gaps between the rows can be dragged too.
    if (!GetComponent<Graphic>()) Object().AddComponent<HitArea>();
}

void ScrollView::OnDisable() {
    _finger.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (_finger && seconds > 0) {
        const float position = ScrollPosition();
        const float speed = (position - std::exchange(_lastPosition, position)) / seconds;
        _velocity = Lerp(speed, _velocity, std::exp(-VelocityTracking * seconds));
    } else if (!_finger) {
        Glide(seconds);
    }
    OnViewChanged();
}

// Both motions are solved exactly, so they are the same at any frame rate and stay calm in a long frame.
void ScrollView::Glide(float seconds) {
    const float position = ScrollPosition();
    const float end = Clamped(position);
    const float overshoot = position - end;
    const bool isSlow = std::abs(_velocity) < RestingSpeed;
    if (isSlow && std::abs(overshoot) < 0.5f) {
        StopMovement();
        if (overshoot != 0) MoveTo(end);
    } else if (overshoot != 0) {
        const float decay = std::exp(-SpringRate * seconds);
        const float drift = (_velocity + SpringRate * overshoot) * seconds;
        _velocity = (_velocity - SpringRate * drift) * decay;
        MoveTo(end + (overshoot + drift) * decay);
    } else {
        const float lost = _velocity * (1 - std::exp(-Friction * seconds));
        _velocity -= lost;
        // Only just past an end, where the spring takes over.
        MoveTo(Clamp(position + lost / Friction, -1, ScrollSize() + 1));
    }
}

void ScrollView::MoveTo(float position) {
    Vec2 anchored = _content->AnchoredPosition();
    anchored[_direction] += Sign() * (position - ScrollPosition());
    _content->SetAnchoredPosition(anchored);
    OnViewChanged();
}

std::optional<float> ScrollView::FingerPosition(const PointerEventData& data) const {
    const std::optional<Vec2> point = ScreenToLocalPoint(Viewport(), data.Position);
    return point ? std::optional(Sign() * (*point)[_direction]) : std::nullopt;
}

}  // namespace engine
