/*
 * Loads the enabled scenes one after another in a single routine and shows the progress. Start
 * launches LoadGame, which brings up the optional loader screen, awaits LoadEntry for each scene
 * and then cleans up. LoadEntry joins loading, the scene's own loading routines, activation and
 * unloading. The steps share _percentage, the progress reached so far, and each moves it on to the
 * target it is given.
 */
#include "framework/core/loader/game_loader.h"

#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "framework/core/loader/has_loading_routine.h"
#include "framework/core/loader/loader_display.h"

namespace framework {

REGISTER_TYPE(GameLoader);

void GameLoader::Describe(Fields& f) {
    f("ApplicationRunInBackground", ApplicationRunInBackground)("UnloadSelf", UnloadSelf);
    f("LoadThreadPriority", LoadThreadPriority)("UnloadThreadPriority", UnloadThreadPriority);
    f("LoaderScreenName", LoaderScreenName);
    f("SceneLoadListObject", SceneLoadListObject)("LegacySceneLoadList", LegacySceneLoadList);
}

void GameLoader::Check() const {
    // An empty name is valid and means that no loader screen is used.
    Require(LoaderScreenName.empty() || Scenes::Exists(LoaderScreenName),
            "there is no scene '" + LoaderScreenName + "'");
}

void GameLoader::Start() {
    // Lets loading go on while the game is in the background; LoadGame sets the configured value
    // at its end.
    Application::Settings().RunInBackground = true;
    Application::Settings().KeepScreenAwake = true;
    StartRoutine(LoadGame());
}

std::vector<SceneSetup> GameLoader::EnabledScenes() const {
    // The list object takes precedence over the legacy list. This is a copy, so the filter below
    // leaves the configured list whole.
    std::vector<SceneSetup> scenes = SceneLoadListObject ? SceneLoadListObject->ScenesToLoad : LegacySceneLoadList;
    std::erase_if(scenes, [](const SceneSetup& setup) { return !setup.IsEnabled(); });
    return scenes;
}

Routine GameLoader::LoadGame() {
    if (!LoaderScreenName.empty()) co_await ShowLoaderScreen();

    // Disabled scenes are gone before the weights are summed, so they leave no gap in the
    // progress.
    const std::vector<SceneSetup> scenes = EnabledScenes();
    float totalWeight = 0;
    for (const SceneSetup& setup : scenes) totalWeight += setup.LoadPercentageWeight;
    // Summed as weights rather than as shares, so that the last scene ends on exactly 100%.
    float loadedWeight = 0;
    for (const SceneSetup& setup : scenes) {
        loadedWeight += setup.LoadPercentageWeight;
        // Weights of 1 and 3 give the targets 0.25 and 1. The test keeps a total of 0 from being a
        // divisor.
        co_await LoadEntry(setup, totalWeight > 0 ? loadedWeight / totalWeight : 1);
    }

    Application::Settings().RunInBackground = ApplicationRunInBackground;
    SceneLoads::SetPriority(UnloadThreadPriority);
    if (!LoaderScreenName.empty()) Scenes::Unload(LoaderScreenName);
    // Comes last because this object belongs to the scene being unloaded.
    if (UnloadSelf) Scenes::Unload(Object().GetScene().Name());
}

Routine GameLoader::ShowLoaderScreen() {
    // The target of 0 keeps the loader screen itself out of the progress.
    co_await LoadScene(LoaderScreenName, 0);
    const Ref<Scene> screen = Scenes::Find(LoaderScreenName);
    Scenes::SetActive(*screen);
    for (const Ref<SceneObject>& root : screen->Roots()) {
        // Keeps the first display found. If there is none, Show does nothing and loading goes on.
        if (!_display) _display = root->GetComponentInChildren<LoaderDisplay>();
    }
}

Routine GameLoader::LoadEntry(SceneSetup setup, float percentageAfter) {
    // Loading gets half of the scene's share if routines follow: going from 0.2 to 0.6, it ends at
    // 0.4.
    co_await LoadScene(setup.SceneName, Lerp(_percentage, percentageAfter, setup.RunLoadingRoutines ? 0.5f : 1));
    const Ref<Scene> scene = Scenes::Find(setup.SceneName);
    if (setup.RunLoadingRoutines) co_await RunLoadingRoutines(scene, percentageAfter);
    Report(percentageAfter);
    co_await NextFrame();

    if (setup.SetActiveOnLoad) Scenes::SetActive(*scene);
    if (!setup.UnloadAfterActivation) co_return;
    // Unless it is awaited below, the unloading runs beside the load of the next scene.
    const RoutineHandle unloading = StartRoutine(UnloadScene(setup.SceneName));
    if (setup.WaitForUnloadToComplete) co_await unloading;
}

Routine GameLoader::LoadScene(std::string name, float percentageAfter) {
    co_await NextFrame();
    // Set for each load, because UnloadScene changes the priority.
    SceneLoads::SetPriority(LoadThreadPriority);
    const Operation loading = Scenes::Load(name);
    // The loop moves only what is shown; _percentage changes in the final Report. A fixed start
    // keeps the interpolation even.
    const float percentageBefore = _percentage;
    float shown = percentageBefore;
    while (!loading.IsDone()) {
        const float percentage = Lerp(percentageBefore, percentageAfter, loading.Progress());
        if (!Approximately(percentage, shown)) Show(shown = percentage);
        co_await NextFrame();
    }
    Report(percentageAfter);
}

Routine GameLoader::RunLoadingRoutines(Ref<Scene> scene, float percentageAfter) {
    std::vector<Ref<IHasLoadingRoutine>> loaders;
    for (const Ref<SceneObject>& root : scene->Roots()) {
        // Asks the root objects themselves, not their children.
        const auto loader = root ? root->GetComponent<IHasLoadingRoutine>() : nullptr;
        if (!loader) continue;
        loaders.push_back(loader);
        // The routines run side by side and are not awaited. The loop below ends by their reported
        // progress, so each loader must reach 1 or be destroyed.
        StartRoutine(loader->LoadingRoutine());
    }

    const float percentageBefore = _percentage;
    const auto count = static_cast<float>(loaders.size());
    // Without loaders the loop is skipped, which also avoids a division by 0. Two loaders at 1 and
    // 0.5 have covered three quarters of the way.
    for (float sum = 0; sum < count;) {
        sum = 0;
        // One that has destroyed itself has nothing more to do.
        for (const auto& loader : loaders) sum += loader ? loader->GetLoadingProgress() : 1;
        const float percentage = Lerp(percentageBefore, percentageAfter, sum / count);
        if (!Approximately(percentage, _percentage)) Report(percentage);
        co_await NextFrame();
    }
}

// Takes the name by value, since this routine can outlive the LoadEntry that started it.
Routine GameLoader::UnloadScene(std::string name) {
    co_await NextFrame();
    SceneLoads::SetPriority(UnloadThreadPriority);
    co_await Scenes::Unload(name);
}

void GameLoader::Report(float percentage) {
    _percentage = percentage;
    Show(percentage);
}

void GameLoader::Show(float percentage) {
    if (_display) _display->SetPercentage(percentage);
}

}  // namespace framework
