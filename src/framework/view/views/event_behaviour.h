#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "framework/view/views/payload.h"

namespace framework {

// A node of the tree that game events climb: from the sender through its event parents, until one stops them.
class EventBehaviour : public Component {
public:
    // Asks the event parents to drop the node, which is the parameter as a Ref<EventBehaviour>.
    static constexpr std::string_view UnlinkRequestEvent = "__UNLINK__";

    // False if it is a child already.
    bool AddChildBehaviour(EventBehaviour& child);
    void RemoveChildBehaviour(EventBehaviour& child);
    void RemoveFromParent();
    std::vector<Ref<EventBehaviour>> ChildEventBehaviours() const;

    template <class T>
    Ref<T> GetLastChildBehaviourOfType() const {
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if (Ref<T> match = child->template As<T>()) return match;
        }
        return nullptr;
    }

    void SendGameEvent(std::string_view eventId, const Payload& param = {}, bool skipSelfHandle = false);

    // The event parents listen to this.
    Signal<std::string_view, const Payload&> OnGameEvent;

protected:
    // Answers true to stop the event here.
    virtual bool HandleGameEvent(std::string_view /*eventId*/, const Payload& /*param*/) { return false; }
    // The way in for every event, the tree's own requests included.
    virtual void ReceiveGameEvent(std::string_view eventId, const Payload& param);

    // An override must call this.
    void OnDestroy() override;

private:
    std::vector<Ref<EventBehaviour>> _children;
};

}  // namespace framework
