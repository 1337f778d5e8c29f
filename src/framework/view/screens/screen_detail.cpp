/*
 * Loads, reloads and unloads the scene of one screen and keeps track of its state. LoadScreen
 * starts Load, which sets up the scene and its controller and reports success or failure through
 * one signal. DisposeScreen deactivates the controller, and then either unloads the scene or keeps
 * it loaded. These routines overlap in time and share the loading flags and the pending unload, so
 * the order of their writes matters.
 */
#include "framework/view/screens/screen_detail.h"

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "framework/view/screens/screen_manager.h"

namespace framework {
namespace {

// How far a set-up has come when it has found its controller.
constexpr float SetUpProgressWhileInitializing = 0.4f;

Ref<Scene> NewestSceneNamed(std::string_view name) {
    Ref<Scene> newest;
    for (const Ref<Scene>& scene : Scenes::All()) {
        // Keeps the last match, since during a reload the old scene may still be listed under the
        // same name.
        if (scene->Name() == name) newest = scene;
    }
    return newest;
}

Ref<BaseScreenController> AddPlainController(Scene& scene) {
    Scene& active = Scenes::Active();
    // Create is given no scene, so this one is made active around the call and the former one is
    // put back.
    Scenes::SetActive(scene);
    const Ref<SceneObject> object = SceneObject::Create("ScreenController");
    Scenes::SetActive(active);
    return object->AddComponent<BaseScreenController>();
}

}  // namespace

void ScreenPreloadSettings::Describe(Fields& f) {
    f.Required("ID", ID)("PreloadType", PreloadType)("Essential", Essential);
    f("LoadThreadPriority", LoadThreadPriority);
}

float ScreenDetail::LoadProgress() const {
    if (_isLoaded) return 1;
    // With the operation at 0.5 and no controller this gives 0.25; with it at 1 and a controller
    // found, (1 + 0.4) / 2 = 0.7. Only _isLoaded gives 1.
    return (LoadOperationProgress() + (_controller ? SetUpProgressWhileInitializing : 0)) / 2;
}

bool ScreenDetail::LoadScreen(ScreenManager& manager) {
    if (_isLoaded) return true;
    // Asking again during a load starts no second one; the outcome comes through
    // OnScreenLoadResultSignal.
    if (!_isLoading) manager.StartRoutine(Load());
    return false;
}

Routine ScreenDetail::Load() {
    _isLoading = true;
    _loadError = false;
    try {
        co_await LoadAndSetUp();
        _isLoaded = true;
    } catch (const std::exception& error) {
        Log::Error("The screen '{}' failed to load: {}", ScreenName(), error.what());
        _loadError = true;
        if (_scene) _unload = Scenes::Unload(ScreenName());
        ForgetScene();
    }
    // Cleared before the signal, so that a listener can ask for a failed screen again at once.
    _isLoading = false;
    OnScreenLoadResultSignal.Dispatch(*this);
}

Routine ScreenDetail::LoadAndSetUp() {
    // Loads and unloads happen in the order asked for, so an unload that is still pending takes the old scene.
    _load = Scenes::Load(ScreenName());
    co_await *_load;
    _scene = NewestSceneNamed(ScreenName());
    if (!_scene) throw std::runtime_error("its scene could not be built");

    _controller = BaseScreenController::Of(*_scene);
    if (!_controller) _controller = AddPlainController(*_scene);
    // Hidden before the initialization, which may last several frames.
    if (_controller->HideScreenOnLoad) _controller->HideScreenAfterLoad();
    co_await _controller->InitializeScreen();
}

Routine ScreenDetail::ReloadScene(ReloadMode mode) {
    if (!_isLoaded) co_return;
    const bool unloadsFirst =
        mode == ReloadMode::UnloadFullyBeforeLoad || mode == ReloadMode::UnloadAsyncAndLoadWaitForBoth;
    ForgetScene();
    // Set before Load does so itself, because the wait for the unload comes first and LoadScreen
    // must not start another load meanwhile.
    _isLoading = true;
    if (unloadsFirst) _unload = Scenes::Unload(ScreenName());
    if (mode == ReloadMode::UnloadFullyBeforeLoad) co_await _unload;
    co_await Load();
    if (!unloadsFirst) _unload = Scenes::Unload(ScreenName());
    // UnloadAsyncAndLoadWaitForBoth needs no wait here: its unload was asked for before the load,
    // so it is over by now.
    if (mode == ReloadMode::LoadThenWaitForUnloadAsync) co_await _unload;
}

bool ScreenDetail::SetAsActiveScreen() {
    if (!_scene) return false;
    Scenes::SetActive(*_scene);
    return true;
}

bool ScreenDetail::IsGoingToBeUnloaded(const ScreenManager& manager) const {
    if (Settings.Essential) return false;
    return Settings.PreloadType == ScreenPreloadType::UnloadOnExit ||
           manager.PreloadTime == ScreensPreloadTime::Disabled || !ScreenManager::PreloadUserTurnedOn();
}

void ScreenDetail::DisposeScreen(ScreenManager& manager, Action onDisposed, bool forceUnload) {
    // Deactivated while the scene still exists, so that the screen can run its hiding hooks.
    if (_isLoaded && _controller) Guarded(*_controller, [this] { _controller->SetActive(false); });
    if (forceUnload || IsGoingToBeUnloaded(manager)) {
        manager.StartRoutine(Unload(std::move(onDisposed)));
    } else {
        // The scene stays loaded, so the callback runs before this method returns; after an unload
        // it runs later.
        onDisposed();
    }
}

Routine ScreenDetail::Unload(Action onUnloaded) {
    while (_isLoading) co_await NextFrame();
    // Reached only when no load is running, as a load would go on filling in the members cleared
    // below.
    if (_scene) _unload = Scenes::Unload(ScreenName());
    ForgetScene();
    co_await _unload;
    onUnloaded();
}

void ScreenDetail::ForgetScene() {
    // Drops the references only; unloading the scene is left to the callers, which do it by name.
    _load.reset();
    _scene.Reset();
    _controller.Reset();
    _isLoaded = false;
}

}  // namespace framework
