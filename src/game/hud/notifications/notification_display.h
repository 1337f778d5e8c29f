#pragma once

#include <optional>

#include "framework/view/views/payload.h"
#include "game/model/root/tavrin_game.h"

namespace engine {
class Animator;
}

namespace game {

// A pop-up that announces one kind of game event. The notification queue hears of the events through it, and shows it
// when their turn comes.
class INotificationDisplay {
public:
    using Handler = Callback<void(const Payload& event)>;

    virtual ~INotificationDisplay() = default;
    virtual SceneObject& GetSceneObject() const = 0;
    virtual void RegisterHandler(const Handler& handler) = 0;
    virtual void UnregisterAllHandlers() = 0;
    // An event of another kind is ignored.
    virtual void Display(const Payload& event) = 0;
    // In seconds.
    virtual float AnimationLength() = 0;
};

// The part of a pop-up that does not depend on its event. Its animation plays from the moment its object is activated.
class AAnimatedNotificationDisplay : public Component, public INotificationDisplay {
public:
    void Describe(Fields& f) override;

    SceneObject& GetSceneObject() const override { return Object(); }
    float AnimationLength() override;

private:
    Ref<Animator> _animator;
    std::optional<float> _animationLength;
};

// Base of the pop-ups: override Display(const TEvent&) to fill it in.
template <Event TEvent>
class ANotificationDisplay : public AAnimatedNotificationDisplay {
public:
    void RegisterHandler(const Handler& handler) override {
        _registeredHandlers.push_back({this, [handler](const TEvent& event) { handler(event); }});
        TavrinGame::EventAggregator()->Register<TEvent>(_registeredHandlers.back());
    }

    void UnregisterAllHandlers() override {
        if (const auto events = TavrinGame::EventAggregator()) {
            for (const EventHandler<TEvent>& handler : _registeredHandlers) events->Unregister<TEvent>(handler);
        }
        _registeredHandlers.clear();
    }

    void Display(const Payload& event) final {
        if (const TEvent* own = event.Find<TEvent>()) Display(*own);
    }

protected:
    virtual void Display(const TEvent& event) = 0;

private:
    std::vector<EventHandler<TEvent>> _registeredHandlers;
};

}  // namespace game
