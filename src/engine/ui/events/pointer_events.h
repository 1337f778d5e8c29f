#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class SceneObject;

// The record of one finger, from its press to its release. Positions are screen pixels from the lower left.
// Handlers may change it; the position and the hovered list are made afresh for each thing that the finger does.
struct PointerEventData {
    PointerEventData() = default;
    PointerEventData(const PointerEventData&) = default;
    PointerEventData& operator=(const PointerEventData&) = default;
    virtual ~PointerEventData() = default;

    int Finger = 0;
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    // The camera of the canvas that was hit by the press.
    Ref<Camera> PressCamera;
    // The topmost object under the finger comes last, after its ancestors from the root down.
    std::vector<Ref<SceneObject>> Hovered;
    // Notches away from the player.
    float Wheel = 0;
};

// An event goes to the nearest object, from the one hit upwards, that has an enabled component with its interface.

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(PointerEventData&) {}
    // Wherever the finger is by then; also when another object takes it over for a drag.
    virtual void OnPointerUp(PointerEventData&) {}
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Pressed and released on this object. If the object was dragged in between, this comes before the drag's end.
    virtual void OnPointerClick(PointerEventData&) = 0;
};

// Unlike the others, these events go to every object that joins or leaves the hovered list.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // A finger has come down that would drag this object if it moved.
    virtual void OnDragPossible(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    // Always follows a beginning, even if the component was disabled meanwhile. A cancelled finger hovers over nothing.
    virtual void OnEndDrag(PointerEventData&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(PointerEventData&) = 0;
};

}  // namespace engine
