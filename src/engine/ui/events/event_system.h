#pragma once

#include <map>

#include "engine/core/guard.h"
#include "engine/core/signal.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_events.h"

namespace engine {

struct Touch;

// Turns the touches of each frame into calls of the handlers in pointer_events.h. It runs once any canvas is enabled.
class EventSystem : public System {
public:
    static EventSystem& Current() { return Engine::Use<EventSystem>(); }

    // Runs one event on the enabled handlers of that very object; answers whether it has any.
    //
    //     EventSystem::Execute(cell, &IDragHandler::OnBeginDrag, data);
    template <class Handler>
    static bool Execute(const Ref<SceneObject>& target, void (Handler::*event)(PointerEventData&),
                        PointerEventData& data) {
        return Send(HandlersOn<Handler>(target), event, data);
    }

    // The nearest object, from `start` upwards, that has an enabled handler of this kind.
    template <class Handler>
    static Ref<SceneObject> FindHandler(Ref<SceneObject> start) {
        while (start && HandlersOn<Handler>(start).empty()) start = start->Parent();
        return start;
    }

    // Whether the object has a component, enabled or not, for clicks, presses, drags or the wheel.
    static bool HandlesPointers(const SceneObject& object);
    // The object that a tap at this screen point would click right now, if any.
    static Ref<SceneObject> ClickTargetAt(Vec2 screenPoint);

    void Run(FramePhase phase) override;

    // Every press, before its handlers hear of it, and also when it hits nothing.
    Signal<const PointerEventData&> AnyPress;

private:
    struct Pointer {
        PointerEventData& FreshData();

        PointerEventData Data;
        // The system's own copies of what handlers may change in the record.
        Vec2 Position{0};
        std::vector<Ref<SceneObject>> Hovered;

        std::vector<Ref<IPointerPressHandler>> Pressed;
        Ref<SceneObject> ClickTarget;
        // Until the drag begins; from then on its handlers are kept.
        Ref<SceneObject> DragTarget;
        std::vector<Ref<IDragHandler>> Dragged;
    };

    template <class Handler>
    static std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
        std::vector<Ref<Handler>> handlers;
        if (!object) return handlers;
        for (const auto& component : object->ComponentList()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.emplace_back(handler);
        }
        return handlers;
    }

    template <class Handler>
    static bool Send(const std::vector<Ref<Handler>>& handlers, void (Handler::*event)(PointerEventData&),
                     PointerEventData& data) {
        for (const Ref<Handler>& handler : handlers) {
            if (!handler) continue;
            Guarded(dynamic_cast<Component&>(*handler), [&] { (handler.Get()->*event)(data); });
        }
        return !handlers.empty();
    }

    void Handle(const Touch& touch);
    void Press(Pointer& pointer, Vec2 position);
    static void Move(Pointer& pointer, Vec2 position);
    static void BeginDrag(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Hover(Pointer& pointer, const Ref<SceneObject>& hit);
    static void TurnWheel();

    std::map<int, Pointer> _pointers;
};

}  // namespace engine
