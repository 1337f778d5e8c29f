#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "framework/core/root/handler_list.h"
#include "framework/core/root/handlers.h"

namespace framework {

class GameVersion;

// The game root: the one object through which the program finds its services. It does not own them, and it passes
// frames, pauses and ends of frames on to those that implement a handler interface.
//
// A service is any Tracked object, and is found only under the exact type that it was registered with:
//
//     AGame::RegisterService<IAds>(this);     if (Ref<IAds> ads = AGame::Service<IAds>()) ...
class AGame : public Component {
public:
    using AnyService = Ref<Tracked>;

    void Describe(Fields& f) override;

    // Before there is a root, and for good once it is torn down, all static operations answer nothing or false.
    // Registering too early throws, though: that service would silently never be found.
    static Ref<AGame> Instance();
    static AnyService Service(std::type_index type);
    static void RegisterService(std::type_index type, const AnyService& service);
    static AnyService UnregisterService(std::type_index type);
    // Only if that very object is the one registered.
    static bool UnregisterService(std::type_index type, const AnyService& service);
    static bool IsServiceRegistered(std::type_index type);
    static bool IsServiceRegisteredWith(std::type_index type, const AnyService& service);

    template <class T>
    static Ref<T> Service() {
        return Service(typeid(T)).As<T>();
    }
    template <class T>
    static void RegisterService(const Ref<T>& service) {
        RegisterService(typeid(T), service.template As<Tracked>());
    }
    template <class T>
    static Ref<T> UnregisterService() {
        return UnregisterService(typeid(T)).As<T>();
    }
    template <class T>
    static bool UnregisterService(const Ref<T>& service) {
        return UnregisterService(typeid(T), service.template As<Tracked>());
    }
    template <class T>
    static bool IsServiceRegistered() {
        return IsServiceRegistered(typeid(T));
    }
    template <class T>
    static bool IsServiceRegisteredWith(const Ref<T>& service) {
        return IsServiceRegisteredWith(typeid(T), service.template As<Tracked>());
    }

    // A service that is replaced under its type keeps getting its handler calls.
    void RegisterGameService(std::type_index type, const AnyService& service);
    bool UnregisterGameService(std::type_index type, const AnyService& service);
    virtual AnyService GetService(std::type_index type) const;
    bool IsGameServiceRegistered(std::type_index type) const { return static_cast<bool>(GetService(type)); }
    bool IsGameServiceRegisteredWith(std::type_index type, const AnyService& service) const;

    void RegisterEndOfFrameHandler(IOnEndOfFrameHandler& handler);
    void UnregisterEndOfFrameHandler(IOnEndOfFrameHandler& handler);

    virtual bool UsePersistAcrossScenes() const = 0;
    virtual std::string GetNameForInstanceCreation() const;

    std::shared_ptr<framework::GameVersion> GameVersion;

protected:
    void OnCreated() override;
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    virtual void Initialize() {}
    virtual void OnServiceRegistered(std::type_index /*type*/, const AnyService& /*service*/) {}
    virtual void OnServiceUnregistered(std::type_index /*type*/, const AnyService& /*service*/) {}

private:
    void OnEndOfFrameHandleChange(IOnEndOfFrameHandler& sender, bool enabled);
    Routine CallEndOfFrameHandlers();

    std::unordered_map<std::type_index, AnyService> _services;
    HandlerList<IApplicationPauseHandler> _onPauseHandlers;
    HandlerList<IUpdateHandler> _onUpdateHandlers;
    HandlerList<IOnEndOfFrameHandler> _onEndOfFrameActiveHandlers;
    RoutineHandle _endOfFrameRoutine;
};

// A root with nothing of its own.
class DefaultGame : public AGame {
public:
    bool UsePersistAcrossScenes() const override { return true; }
    std::string GetNameForInstanceCreation() const override { return "[Game]"; }
};

}  // namespace framework
