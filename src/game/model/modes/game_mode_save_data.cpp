/*
 * Keeps one set of save files per game-mode prefix and loads or wipes it as a whole. Each storage
 * is built from a fixed file key and the prefix, which keeps the records of different modes apart.
 * Loading goes through a shared queue, and the set counts as loaded once that queue is idle.
 */
#include "game/model/modes/game_mode_save_data.h"

#include <map>

#include "engine/core/per_run.h"
#include "framework/core/saves/loading_utility.h"

namespace game {

GameModeSaveData::GameModeSaveData(const std::string& gameModePrefix)
    : _slotsDS("slotdata", gameModePrefix),
      _economyDS("ecostate", gameModePrefix),
      _offlineEarningsDS("offlineearnings", gameModePrefix),
      _statisticsDS("statistics", gameModePrefix) {}

Ref<GameModeSaveData> GameModeSaveData::GetSaveData(const std::string& gameModePrefix) {
    static PerRun<std::map<std::string, std::unique_ptr<GameModeSaveData>>> instances;
    std::unique_ptr<GameModeSaveData>& set = (*instances)[gameModePrefix];
    if (!set) set.reset(new GameModeSaveData(gameModePrefix));
    return *set;
}

std::array<AJsonDataStorageDirty*, 4> GameModeSaveData::Storages() {
    return {&_slotsDS, &_economyDS, &_offlineEarningsDS, &_statisticsDS};
}

bool GameModeSaveData::IsLoading() const {
    return LoadingUtility::NumProcessesRunning() > 0;
}

Routine GameModeSaveData::LoadAsync() {
    // The exchange lets only the first caller queue the files; later callers go straight to the
    // wait, which also covers files queued by other sets.
    if (!std::exchange(_isLoadQueued, true)) {
        for (AJsonDataStorageDirty* storage : Storages()) LoadingUtility::Load(*storage);
    }
    while (IsLoading()) co_await NextFrame();
    _isLoaded = true;
}

void GameModeSaveData::ResetProgress() {
    for (AJsonDataStorageDirty* storage : Storages()) {
        storage->ClearDirty();
        storage->DeleteData();
    }
    Economy()->ForgetLifetimeRecords();
}

}  // namespace game
