#pragma once

#include <string>
#include <vector>

#include "engine/core/described.h"
#include "framework/prelude.h"

namespace framework {

// One scene for the loader to load.
struct SceneSetup {
    void Describe(Fields& f);
    void Check() const;
    bool IsEnabled() const { return !SceneName.empty() && !Disabled; }

    std::string SceneName;
    bool SetActiveOnLoad = true;
    bool UnloadAfterActivation = false;
    bool WaitForUnloadToComplete = false;
    bool Disabled = false;
    // Its share of the progress bar, relative to the other enabled scenes.
    float LoadPercentageWeight = 1;
    // Run and wait for the IHasLoadingRoutine of each root object; they fill the second half of the share.
    bool RunLoadingRoutines = false;
};

// The scenes of the game, in the order of loading.
struct SceneLoadList : Described {
    void Describe(Fields& f) override;

    std::vector<SceneSetup> ScenesToLoad;
};

}  // namespace framework
