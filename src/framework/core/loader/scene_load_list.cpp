/*
 * Binds the loader's scene entries to their content fields and rejects entries that could not be
 * loaded or weighted.
 */
#include "framework/core/loader/scene_load_list.h"

#include "engine/core/fields.h"
#include "engine/scene/scene.h"

namespace framework {

REGISTER_TYPE(SceneLoadList);

void SceneSetup::Describe(Fields& f) {
    f("SceneName", SceneName)("SetActiveOnLoad", SetActiveOnLoad)("UnloadAfterActivation", UnloadAfterActivation);
    f("WaitForUnloadToComplete", WaitForUnloadToComplete)("Disabled", Disabled);
    f("LoadPercentageWeight", LoadPercentageWeight)("RunLoadingRoutines", RunLoadingRoutines);
}

void SceneSetup::Check() const {
    // A disabled or nameless entry passes even if its scene does not exist.
    Require(!IsEnabled() || Scenes::Exists(SceneName), "there is no scene '" + SceneName + "'");
    // Zero is allowed; NaN fails the comparison and is rejected.
    Require(LoadPercentageWeight >= 0, "a weight cannot be negative");
}

void SceneLoadList::Describe(Fields& f) {
    f("ScenesToLoad", ScenesToLoad);
}

}  // namespace framework
