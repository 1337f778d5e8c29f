#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/events/raycast.h"

namespace engine {
namespace {

// How far a finger moves before it drags, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.016f;

RaycastHit TopmostAt(Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<Ref<SceneObject>> ChainDownTo(const Ref<SceneObject>& hit) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) chain.push_back(object);
    std::ranges::reverse(chain);
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

bool EventSystem::HandlesPointers(const SceneObject& object) {
    return object.GetComponent<IPointerClickHandler>() || object.GetComponent<IPointerPressHandler>() ||
           object.GetComponent<IDragHandler>() || object.GetComponent<IWheelHandler>();
}

Ref<SceneObject> EventSystem::ClickTargetAt(Vec2 screenPoint) {
    return FindHandler<IPointerClickHandler>(TopmostAt(screenPoint).Object);
}

void EventSystem::Run(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    for (const Touch& touch : Input::Touches()) Guarded("Pointer event", [&] { Handle(touch); });
    if (Input::Wheel() != 0) TurnWheel();
}

void EventSystem::Handle(const Touch& touch) {
    if (const auto held = _pointers.find(touch.Finger); held != _pointers.end()) {
        Pointer& pointer = held->second;
        if (touch.What == Touch::Phase::Move) return Move(pointer, touch.Position);
        if (touch.What == Touch::Phase::Up) {
            Move(pointer, touch.Position);
        } else {
            // Cancelled, or down again without having come up: nothing is clicked, and nothing is dropped on.
            Hover(pointer, nullptr);
        }
        Release(pointer);
        _pointers.erase(held);
    }
    if (touch.What == Touch::Phase::Down) {
        Pointer& pointer = _pointers[touch.Finger];
        pointer.Data.Finger = touch.Finger;
        Press(pointer, touch.Position);
    }
}

void EventSystem::Press(Pointer& pointer, Vec2 position) {
    const RaycastHit hit = TopmostAt(position);
    pointer.Position = pointer.Data.PressPosition = position;
    pointer.Data.PressCamera = hit.SeenBy;
    Hover(pointer, hit.Object);
    AnyPress.Dispatch(pointer.FreshData());

    pointer.ClickTarget = FindHandler<IPointerClickHandler>(hit.Object);
    pointer.DragTarget = FindHandler<IDragHandler>(hit.Object);
    pointer.Pressed = HandlersOn<IPointerPressHandler>(FindHandler<IPointerPressHandler>(hit.Object));
    Send(pointer.Pressed, &IPointerPressHandler::OnPointerDown, pointer.FreshData());
    Execute(pointer.DragTarget, &IDragHandler::OnDragPossible, pointer.FreshData());
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    pointer.Data.Delta = position - std::exchange(pointer.Position, position);
    Hover(pointer, TopmostAt(position).Object);
    if (pointer.Data.Delta == Vec2(0)) return;

    const float threshold = DragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    if (pointer.DragTarget && glm::distance(position, pointer.Data.PressPosition) >= threshold) BeginDrag(pointer);
    Send(pointer.Dragged, &IDragHandler::OnDrag, pointer.FreshData());
}

void EventSystem::BeginDrag(Pointer& pointer) {
    const Ref<SceneObject> target = std::exchange(pointer.DragTarget, nullptr);
    pointer.Dragged = HandlersOn<IDragHandler>(target);
    if (pointer.Dragged.empty()) return;
    if (pointer.ClickTarget && pointer.ClickTarget != target) {
        // A button in a list gives the finger up to the list.
        pointer.ClickTarget.Reset();
        Send(std::exchange(pointer.Pressed, {}), &IPointerPressHandler::OnPointerUp, pointer.FreshData());
    }
    Send(pointer.Dragged, &IDragHandler::OnBeginDrag, pointer.FreshData());
}

void EventSystem::Release(Pointer& pointer) {
    const Ref<SceneObject> over = pointer.Hovered.empty() ? nullptr : pointer.Hovered.back();
    const bool isClick = FindHandler<IPointerClickHandler>(over) == pointer.ClickTarget;
    Send(pointer.Pressed, &IPointerPressHandler::OnPointerUp, pointer.FreshData());
    if (isClick) Execute(pointer.ClickTarget, &IPointerClickHandler::OnPointerClick, pointer.FreshData());
    Send(pointer.Dragged, &IDragHandler::OnEndDrag, pointer.FreshData());
    Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, const Ref<SceneObject>& hit) {
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.Hovered, ChainDownTo(hit));
    for (auto object = before.rbegin(); object != before.rend(); ++object) {
        if (!Contains(pointer.Hovered, *object)) {
            Execute(*object, &IPointerHoverHandler::OnPointerExit, pointer.FreshData());
        }
    }
    for (const Ref<SceneObject>& object : pointer.Hovered) {
        if (!Contains(before, object)) Execute(object, &IPointerHoverHandler::OnPointerEnter, pointer.FreshData());
    }
}

void EventSystem::TurnWheel() {
    PointerEventData data;
    data.Position = Input::WheelPosition();
    data.Wheel = Input::Wheel();
    const Ref<SceneObject> hit = TopmostAt(data.Position).Object;
    data.Hovered = ChainDownTo(hit);
    Execute(FindHandler<IWheelHandler>(hit), &IWheelHandler::OnWheel, data);
}

PointerEventData& EventSystem::Pointer::FreshData() {
    Data.Position = Position;
    Data.Hovered = Hovered;
    return Data;
}

}  // namespace engine
