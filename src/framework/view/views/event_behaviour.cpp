/*
 * Joins nodes into a tree by signals: a parent listens to each child's OnGameEvent, so an event
 * that a node does not handle is dispatched again and climbs. Requests to unlink travel the same
 * way.
 */
#include "framework/view/views/event_behaviour.h"

namespace framework {

REGISTER_TYPE(EventBehaviour);

bool EventBehaviour::AddChildBehaviour(EventBehaviour& child) {
    // A second listing is refused, so the child's events are not subscribed to twice.
    if (std::ranges::count(_children, &child, &Ref<EventBehaviour>::Get) > 0) return false;
    child.OnGameEvent.Add(this, &EventBehaviour::ReceiveGameEvent);
    _children.emplace_back(child);
    return true;
}

void EventBehaviour::RemoveChildBehaviour(EventBehaviour& child) {
    std::erase_if(_children, [&](const Ref<EventBehaviour>& listed) { return !listed || listed == &child; });
    child.OnGameEvent.Remove(this, &EventBehaviour::ReceiveGameEvent);
}

void EventBehaviour::RemoveFromParent() {
    OnGameEvent.Dispatch(UnlinkRequestEvent, Ref<EventBehaviour>(this));
}

std::vector<Ref<EventBehaviour>> EventBehaviour::ChildEventBehaviours() const {
    std::vector<Ref<EventBehaviour>> children = _children;
    std::erase(children, Ref<EventBehaviour>());
    return children;
}

void EventBehaviour::SendGameEvent(std::string_view eventId, const Payload& param, bool skipSelfHandle) {
    if (skipSelfHandle) {
        OnGameEvent.Dispatch(eventId, param);
    } else {
        ReceiveGameEvent(eventId, param);
    }
}

void EventBehaviour::ReceiveGameEvent(std::string_view eventId, const Payload& param) {
    // Taken before HandleGameEvent and not passed on, so the request ends at the direct parent.
    if (eventId == UnlinkRequestEvent) {
        RemoveChildBehaviour(*param.As<Ref<EventBehaviour>>());
    } else if (!HandleGameEvent(eventId, param)) {
        OnGameEvent.Dispatch(eventId, param);
    }
}

void EventBehaviour::OnDestroy() {
    // The request needs the listeners, so it goes out before the signal is cleared.
    RemoveFromParent();
    // Walks a copy, as each removal shrinks the list.
    for (const Ref<EventBehaviour>& child : ChildEventBehaviours()) RemoveChildBehaviour(*child);
    OnGameEvent.Clear();
}

}  // namespace framework
