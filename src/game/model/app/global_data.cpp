/*
 * Loads the app data and the town state once the remote fetch has ended, and tells waiting code
 * when both are in. A routine starts the loads, two counters in the per-run state follow them, and
 * the readiness and progress queries derive from those counters. Callbacks that arrive early are
 * queued, then run by priority when the counters meet.
 */
#include "game/model/app/global_data.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/core/root/game.h"
#include "game/model/app/app_data_so.h"
#include "game/model/records/save_file.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/town/town_state_so.h"

namespace game {

REGISTER_TYPE(TriggerGlobalDataLoad);
REGISTER_TYPE(WaitForDataToLoad);

namespace {

// How much of the loading progress the fetch stands for.
constexpr float FetchShare = 0.4f;

struct CallbackWithPriority {
    CallOrderPriority Priority;
    Action Callback;

    bool operator==(const CallbackWithPriority&) const = default;
};

struct State {
    std::optional<SaveFile<AppDataSO>> AppData;
    std::optional<SaveFile<TownStateSO>> TownState;
    int LoadsStarted = 0;
    int LoadsFinished = 0;
    std::vector<CallbackWithPriority> CallbacksOnLoaded;
};

PerRun<State> state;

template <class Record>
void StartLoad(std::optional<SaveFile<Record>>& file, const std::string& name) {
    // A filled optional marks this record's load as started, so a second LoadAsync neither loads
    // it again nor raises the count.
    if (file) return;
    // Counted before the load begins, so the finished count cannot overtake it even if the load
    // ends at once.
    ++state->LoadsStarted;
    file.emplace(name);
    file->LoadAsync({&*file, [] { ++state->LoadsFinished; }});
}

Routine Load() {
    co_await Until(RemoteConfigFetcher::HasFetchEnded);
    // Both loads are started after this wait with no pause between them; if only one were counted,
    // IsLoaded would turn true as soon as that one finished.
    StartLoad(state->AppData, "appdata");
    StartLoad(state->TownState, "townstate");
    co_await Until(GlobalData::IsLoaded);

    std::vector<CallbackWithPriority> callbacks = std::exchange(state->CallbacksOnLoaded, {});
    // The lowest number runs first, so VeryEarly (-1000) comes before Standard (0). The sort is
    // stable, so callbacks of equal priority run in the order they were queued.
    std::ranges::stable_sort(callbacks, {}, &CallbackWithPriority::Priority);
    for (const CallbackWithPriority& entry : callbacks) entry.Callback();
}

}  // namespace

std::shared_ptr<AppDataSO> GlobalData::AppData() {
    return state->AppData ? state->AppData->Data() : nullptr;
}

std::shared_ptr<TownStateSO> GlobalData::TownState() {
    return state->TownState ? state->TownState->Data() : nullptr;
}

void GlobalData::LoadAsync() {
    AGame::Instance()->StartRoutine(Load());
}

bool GlobalData::IsLoaded() {
    // Without the first test, 0 finished of 0 started would pass as loaded.
    return state->LoadsStarted > 0 && state->LoadsFinished == state->LoadsStarted;
}

float GlobalData::LoadingProgress() {
    if (state->LoadsStarted == 0) return 0;
    return static_cast<float>(state->LoadsFinished) / static_cast<float>(state->LoadsStarted);
}

void GlobalData::DoWhenLoaded(const Action& callback, CallOrderPriority priority) {
    // Priority has no effect from here on: the callback runs inside this call.
    if (IsLoaded()) return callback();

    const CallbackWithPriority entry{priority, callback};
    auto& queued = state->CallbacksOnLoaded;
    if (std::ranges::find(queued, entry) == queued.end()) queued.push_back(entry);
}

void TriggerGlobalDataLoad::Start() {
    // The routine starts first but holds at its first wait until the fetch has ended.
    GlobalData::LoadAsync();
    RemoteConfigFetcher::Fetch();
}

Routine WaitForDataToLoad::LoadingRoutine() {
    // The load begins only after the fetch, so this waits for both.
    co_await Until(GlobalData::IsLoaded);
}

float WaitForDataToLoad::GetLoadingProgress() {
    // The fetch gives 0.4 of the bar and the records the other 0.6. With the fetch ended and one
    // of two records in, that is 0.5 * 0.6 + 1 * 0.4 = 0.7.
    return Lerp(GlobalData::LoadingProgress(), RemoteConfigFetcher::HasFetchEnded() ? 1.0f : 0.0f, FetchShare);
}

}  // namespace game
