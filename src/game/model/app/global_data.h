#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "framework/core/loader/has_loading_routine.h"
#include "game/prelude.h"

namespace game {

class AppDataSO;
class TownStateSO;

enum class CallOrderPriority { VeryEarly = -1000, Early = -500, Standard = 0, Late = 500, VeryLate = 1000 };

// The save records that belong to no game mode. They are loaded once, after the remote fetch has ended.
class GlobalData {
public:
    // Null before the load has started, and mere defaults until it has ended.
    static std::shared_ptr<AppDataSO> AppData();
    static std::shared_ptr<TownStateSO> TownState();

    static void LoadAsync();
    static bool IsLoaded();
    static float LoadingProgress();

    // At once if the data is loaded; otherwise when it is, by priority. The same callback waits only once at each.
    static void DoWhenLoaded(const Action& callback, CallOrderPriority priority = CallOrderPriority::Standard);
};

// Starts the remote fetch and the load that follows it.
class TriggerGlobalDataLoad : public Component {
private:
    void Start() override;
};

// Lets the scene loader wait for both, and show their progress.
class WaitForDataToLoad : public Component, public IHasLoadingRoutine {
public:
    Routine LoadingRoutine() override;
    float GetLoadingProgress() override;
};

}  // namespace game
