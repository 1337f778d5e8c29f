#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "framework/prelude.h"

namespace framework {

// Marks the payload of a game-wide event. It has nothing virtual, so payloads stay plain structs.
struct IEvent {};

template <class T>
concept Event = std::derived_from<T, IEvent>;

template <class T>
using EventHandler = Callback<void(const T&)>;

enum class HandlerPriority { High, Normal };

// The typed event hub. An event reaches the handlers of exactly its type: High before Normal, and within a priority the
// newest first. Handlers end with their owners, and may register, unregister and trigger while they are called.
//
//     events.Register<EventLevelUp>(this, &Hud::OnLevelUp);     events.Trigger(EventLevelUp{.Level = 3});
class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;

    // A handler that is registered twice is called twice.
    template <Event T>
    void Register(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal,
                  bool registerOnce = false) {
        const auto call = [handler](const void* event) { handler(*static_cast<const T*>(event)); };
        Add(typeid(T), priority, {handler.Id(), call, registerOnce});
    }
    template <Event T>
    void RegisterOnce(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal) {
        Register<T>(handler, priority, true);
    }
    // Removes one registration from each priority.
    template <Event T>
    void Unregister(const EventHandler<T>& handler) {
        Remove(typeid(T), handler.Id());
    }

    template <Event T, class Owner, class Function>
    void Register(Owner* owner, Function function, HandlerPriority priority = HandlerPriority::Normal) {
        Register<T>(EventHandler<T>(owner, std::move(function)), priority);
    }
    template <Event T, class Owner, class Method>
    void Unregister(Owner* owner, Method method) {
        Unregister<T>(EventHandler<T>(owner, method));
    }

    virtual int GetNumberOfHandlers() const = 0;

    // Dispatches by the event's own type. An exception from a handler ends the dispatch and reaches the caller.
    template <Event T>
    void Trigger(const T& event) {
        if constexpr (std::is_polymorphic_v<T>) {
            Dispatch(typeid(event), dynamic_cast<const void*>(&event));
        } else {
            TriggerAs<T>(event);
        }
    }
    // Dispatches a default event of the type.
    template <Event T>
    void Trigger() {
        TriggerAs<T>(T{});
    }
    // Dispatches to the handlers of T, whatever the event's own type.
    template <Event T>
    void TriggerAs(const T& event) {
        Dispatch(typeid(T), &event);
    }

    // For handlers: end the running dispatch after the present priority, or after the present handler.
    // Later dispatches are not affected.
    template <Event T>
    void StopPropagation(const T& event) {
        Stop(typeid(event), EventPropagation::Stopped);
    }
    template <Event T>
    void StopPropagationImmediately(const T& event) {
        Stop(typeid(event), EventPropagation::StoppedImmediately);
    }
    template <Event T>
    bool IsStoppedImmediately(const T&) const {
        return PropagationOf(typeid(T)) == EventPropagation::StoppedImmediately;
    }

    // Drops every handler.
    virtual void Dispose() = 0;

protected:
    enum class EventPropagation { Going, Stopped, StoppedImmediately };

    struct HandlerSettings {
        CallbackId Id;
        std::function<void(const void*)> Call;
        bool InvokeOnce = false;
        bool Disposed = false;

        bool IsLive() const { return !Disposed && Id.Owner.IsAlive(); }
    };
    // The templates above come down to these, which know an event only by its type and its address.
    virtual void Add(std::type_index type, HandlerPriority priority, HandlerSettings handler) = 0;
    virtual void Remove(std::type_index type, const CallbackId& id) = 0;
    virtual void Dispatch(std::type_index type, const void* event) = 0;
    virtual void Stop(std::type_index type, EventPropagation state) = 0;
    virtual EventPropagation PropagationOf(std::type_index type) const = 0;
};

// The hub that calls its handlers at once, inside the trigger.
class EventAggregator : public Tracked, public IEventAggregator {
public:
    int GetNumberOfHandlers() const override;
    void Dispose() override;

private:
    using Handlers = std::vector<std::shared_ptr<HandlerSettings>>;

    // Everything about one event type.
    struct Channel {
        std::array<Handlers, 2> ByPriority;
        EventPropagation State = EventPropagation::Going;
    };

    void Add(std::type_index type, HandlerPriority priority, HandlerSettings handler) override;
    void Remove(std::type_index type, const CallbackId& id) override;
    void Dispatch(std::type_index type, const void* event) override;
    void Stop(std::type_index type, EventPropagation state) override;
    EventPropagation PropagationOf(std::type_index type) const override;
    static void CallNewestFirst(Handlers handlers, const Channel& channel, const void* event);

    std::unordered_map<std::type_index, std::shared_ptr<Channel>> _channels;
};

}  // namespace framework
