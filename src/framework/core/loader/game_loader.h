#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/scene_loads.h"
#include "framework/core/loader/scene_load_list.h"

namespace framework {

class LoaderDisplay;

// Starts the game: brings up the loader screen, loads the listed scenes one after the other while it moves the
// progress bar, and then takes the loader screen and its own scene away.
class GameLoader : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Once loading is over; during it the game always runs in the background.
    bool ApplicationRunInBackground = false;
    bool UnloadSelf = true;
    // The engine's pace for the loads, and for the unloads, that the loader starts.
    LoadPriority LoadThreadPriority = LoadPriority::Normal;
    LoadPriority UnloadThreadPriority = LoadPriority::Normal;
    // Empty for none.
    std::string LoaderScreenName;
    std::shared_ptr<SceneLoadList> SceneLoadListObject;
    // Used when there is no list asset.
    std::vector<SceneSetup> LegacySceneLoadList;

private:
    void Start() override;
    std::vector<SceneSetup> EnabledScenes() const;
    Routine LoadGame();
    Routine ShowLoaderScreen();
    Routine LoadEntry(SceneSetup setup, float percentageAfter);
    Routine LoadScene(std::string name, float percentageAfter);
    Routine RunLoadingRoutines(Ref<Scene> scene, float percentageAfter);
    Routine UnloadScene(std::string name);
    void Report(float percentage);
    void Show(float percentage);

    Ref<LoaderDisplay> _display;
    float _percentage = 0;
};

}  // namespace framework
