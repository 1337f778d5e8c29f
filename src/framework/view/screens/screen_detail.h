#pragma once

#include <optional>
#include <string>

#include "engine/scene/operation.h"
#include "engine/scene/scene_loads.h"
#include "framework/prelude.h"

namespace framework {

class BaseScreenController;
class ScreenManager;

// Unloaded when left; loaded ahead and kept; or loaded when first shown and kept.
BOOST_DEFINE_ENUM_CLASS(ScreenPreloadType, UnloadOnExit, Preload, StoreOnFirstLoad)

struct ScreenPreloadSettings {
    // The name of the screen's scene.
    std::string ID;
    ScreenPreloadType PreloadType = ScreenPreloadType::UnloadOnExit;
    // The game cannot run without it: it is preloaded and kept even while the player's switch is off.
    bool Essential = false;
    // When given, the screen loads at this pace rather than at the manager's default.
    std::optional<LoadPriority> LoadThreadPriority;

    void Describe(Fields& f);
};

enum class ReloadMode {
    UnloadFullyBeforeLoad,
    UnloadAsyncAndLoadWaitForBoth,
    LoadThenUnloadAsync,
    LoadThenWaitForUnloadAsync
};

// The record of one screen: loads, holds and unloads its scene. Its routines run on the manager.
class ScreenDetail : public Tracked {
public:
    explicit ScreenDetail(std::string name, ScreenPreloadType type = ScreenPreloadType::UnloadOnExit) {
        Settings.ID = std::move(name);
        Settings.PreloadType = type;
    }
    // One that loads at a pace of its own.
    ScreenDetail(std::string name, ScreenPreloadType type, LoadPriority priority)
        : ScreenDetail(std::move(name), type) {
        ChangeLoadPriority = true;
        LoadThreadPriority = priority;
    }

    const std::string& ScreenName() const { return Settings.ID; }
    const Ref<BaseScreenController>& ScreenController() const { return _controller; }
    const Ref<Scene>& LoadedScene() const { return _scene; }
    // Loaded includes the controller's InitializeScreen.
    bool IsLoaded() const { return _isLoaded; }
    bool IsLoading() const { return _isLoading; }
    bool IsUnloading() const { return !_unload.IsDone(); }
    // The last load found no such scene, or its initialisation failed.
    bool LoadError() const { return _loadError; }
    // Of the scene alone; LoadProgress is half this and half the controller's set-up.
    float LoadOperationProgress() const { return _load ? _load->Progress() : 0; }
    float LoadProgress() const;
    float UnloadProgress() const { return _isLoaded ? 0 : _unload.Progress(); }

    // Answers true if the screen is loaded, and otherwise sees to it that a load runs.
    bool LoadScreen(ScreenManager& manager);
    // Replaces the scene with a fresh one.
    Routine ReloadScene(ReloadMode mode);
    // Makes the scene the one that new objects go to.
    bool SetAsActiveScreen();
    bool IsGoingToBeUnloaded(const ScreenManager& manager) const;
    // Leaves the screen, which is then hidden and, if it is not one to keep, unloaded.
    void DisposeScreen(ScreenManager& manager, Action onDisposed = {}, bool forceUnload = false);

    ScreenPreloadSettings Settings;
    // Whether the manager loads this screen at LoadThreadPriority, and then goes back to its default.
    bool ChangeLoadPriority = false;
    LoadPriority LoadThreadPriority = LoadPriority::Normal;
    // After every load, whether it succeeded or not.
    Signal<ScreenDetail&> OnScreenLoadResultSignal;

private:
    Routine Load();
    Routine LoadAndSetUp();
    Routine Unload(Action onUnloaded);
    void ForgetScene();

    Ref<Scene> _scene;
    Ref<BaseScreenController> _controller;
    std::optional<Operation> _load;
    Operation _unload;
    bool _isLoaded = false;
    bool _isLoading = false;
    bool _loadError = false;
};

}  // namespace framework
