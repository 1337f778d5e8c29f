/*
 * Keeps one registered root and routes the static service calls to it. OnCreated claims the slot,
 * Awake destroys a root that did not get it, and OnDestroy empties the slot and closes it to later
 * roots for the rest of the run. Registering files a service under its type and enters it in a
 * list for each handler interface that it implements. Update, OnApplicationPause and a routine at
 * the end of the frame walk those lists.
 */
#include "framework/core/root/game.h"

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "framework/core/format/game_version.h"

namespace framework {
namespace {

Ref<AGame> registeredRoot;
PerRun<bool> applicationIsQuitting;

}  // namespace

REGISTER_TYPE(DefaultGame);

void AGame::Describe(Fields& f) {
    f("GameVersion", GameVersion);
}

Ref<AGame> AGame::Instance() {
    return registeredRoot;
}

AGame::AnyService AGame::Service(std::type_index type) {
    return registeredRoot ? registeredRoot->GetService(type) : nullptr;
}

void AGame::RegisterService(std::type_index type, const AnyService& service) {
    // Tested before the missing root, so that a service waking during shutdown is ignored instead
    // of meeting the exception below.
    if (*applicationIsQuitting) return;
    if (!service) throw std::invalid_argument("[AGame] RegisterService<>() - Service is null");
    if (!registeredRoot) throw std::logic_error("[AGame] RegisterService<>() - Create the game root first");
    registeredRoot->RegisterGameService(type, service);
}

AGame::AnyService AGame::UnregisterService(std::type_index type) {
    // Looked up first, because removal matches the object as well as the type. An unknown type
    // gives a null service, which the other overload refuses.
    const AnyService service = Service(type);
    return UnregisterService(type, service) ? service : nullptr;
}

bool AGame::UnregisterService(std::type_index type, const AnyService& service) {
    return registeredRoot && registeredRoot->UnregisterGameService(type, service);
}

bool AGame::IsServiceRegistered(std::type_index type) {
    return registeredRoot && registeredRoot->IsGameServiceRegistered(type);
}

bool AGame::IsServiceRegisteredWith(std::type_index type, const AnyService& service) {
    return registeredRoot && registeredRoot->IsGameServiceRegisteredWith(type, service);
}

bool AGame::IsGameServiceRegisteredWith(std::type_index type, const AnyService& service) const {
    // Without the null test, a null service would count as registered under any type that has no
    // entry.
    return service && GetService(type) == service;
}

void AGame::RegisterGameService(std::type_index type, const AnyService& service) {
    _services[type] = service;
    // The cast is empty for a service without the interface, and Add ignores that. A service
    // registered under two types is entered twice, so each unregistration takes out one entry.
    _onPauseHandlers.Add(service.As<IApplicationPauseHandler>());
    _onUpdateHandlers.Add(service.As<IUpdateHandler>());
    if (const auto handler = service.As<IOnEndOfFrameHandler>()) RegisterEndOfFrameHandler(*handler);
    OnServiceRegistered(type, service);
}

bool AGame::UnregisterGameService(std::type_index type, const AnyService& service) {
    if (!IsGameServiceRegisteredWith(type, service)) return false;
    _onPauseHandlers.Remove(service.As<IApplicationPauseHandler>());
    _onUpdateHandlers.Remove(service.As<IUpdateHandler>());
    if (const auto handler = service.As<IOnEndOfFrameHandler>()) UnregisterEndOfFrameHandler(*handler);
    _services.erase(type);
    // By now a lookup no longer finds the service, so an override sees the registry as it will
    // stay.
    OnServiceUnregistered(type, service);
    return true;
}

AGame::AnyService AGame::GetService(std::type_index type) const {
    const auto found = _services.find(type);
    return found != _services.end() ? found->second : nullptr;
}

void AGame::RegisterEndOfFrameHandler(IOnEndOfFrameHandler& handler) {
    handler.OnEndOfFrameCallbackChange.Add(this, &AGame::OnEndOfFrameHandleChange);
    // The signal reports only changes, so a handler that is enabled already has to be entered
    // here.
    if (handler.EndOfFrameCallbackEnabled()) OnEndOfFrameHandleChange(handler, true);
}

void AGame::UnregisterEndOfFrameHandler(IOnEndOfFrameHandler& handler) {
    handler.OnEndOfFrameCallbackChange.Remove(this, &AGame::OnEndOfFrameHandleChange);
    _onEndOfFrameActiveHandlers.Remove(handler);
}

std::string AGame::GetNameForInstanceCreation() const {
    return ReadableName(typeid(*this));
}

void AGame::OnCreated() {
    // This early, so that the services of the root's own scene can register while they wake.
    if (!registeredRoot && !*applicationIsQuitting) registeredRoot = this;
}

void AGame::Awake() {
    // The first root holds the services, so a second one gives way.
    if (registeredRoot != this) return DestroyComponent();
    if (UsePersistAcrossScenes()) Object().KeepAcrossScenes();
    // Reached only by the root that holds the slot, so a surplus root never initializes.
    Initialize();
}

void AGame::Update() {
    _onUpdateHandlers.ForEach([](IUpdateHandler& handler) { handler.OnUpdate(); });
}

void AGame::OnApplicationPause(bool paused) {
    _onPauseHandlers.ForEach([paused](IApplicationPauseHandler& handler) { handler.OnPause(paused); });
}

void AGame::OnDestroy() {
    // A surplus root that Awake destroyed also ends here, and must leave the registered one and
    // its services alone.
    if (registeredRoot != this) return;
    *applicationIsQuitting = true;
    registeredRoot.Reset();
    _services.clear();
}

void AGame::OnEndOfFrameHandleChange(IOnEndOfFrameHandler& sender, bool enabled) {
    if (!enabled) return _onEndOfFrameActiveHandlers.Remove(sender);
    // A handler that reports itself enabled twice still gets one call per frame.
    if (!_onEndOfFrameActiveHandlers.Contains(sender)) _onEndOfFrameActiveHandlers.Add(sender);
    if (!_endOfFrameRoutine.IsRunning()) _endOfFrameRoutine = StartRoutine(CallEndOfFrameHandlers());
}

// Lives only while some handler is enabled. Emptiness is tested after the walk, so a handler that
// disables itself in its own call can end the routine, and the next one enabled starts a new one.
Routine AGame::CallEndOfFrameHandlers() {
    do {
        co_await EndOfFrame();
        _onEndOfFrameActiveHandlers.ForEach([](IOnEndOfFrameHandler& handler) { handler.OnEndOfFrame(); });
    } while (!_onEndOfFrameActiveHandlers.IsEmpty());
}

}  // namespace framework
