#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/records/offline_earnings_so.h"
#include "game/model/records/save_file.h"
#include "game/model/records/slots_so.h"
#include "game/model/records/statistics_so.h"

namespace game {

// The four save files of one game mode. Their records hold mere defaults until the set is loaded.
class GameModeSaveData : public Tracked {
public:
    static constexpr const char* MainPrefix = "main";

    // There is one set for each prefix, for the whole run.
    static Ref<GameModeSaveData> GetSaveData(const std::string& gameModePrefix);
    static Ref<GameModeSaveData> Main() { return GetSaveData(MainPrefix); }

    std::shared_ptr<SlotsSO> Slots() const { return _slotsDS.Data(); }
    std::shared_ptr<EconomyStateSO> Economy() const { return _economyDS.Data(); }
    std::shared_ptr<OfflineEarningsSO> Earnings() const { return _offlineEarningsDS.Data(); }
    std::shared_ptr<StatisticsSO> Statistics() const { return _statisticsDS.Data(); }

    bool IsLoaded() const { return _isLoaded; }
    // True while the shared load queue works on any file.
    bool IsLoading() const;
    // Ends when that queue is idle. The files are read only once, however many callers wait for them.
    Routine LoadAsync();

    // Deletes the files and gives the records their defaults.
    void ResetProgress();

private:
    explicit GameModeSaveData(const std::string& gameModePrefix);

    std::array<AJsonDataStorageDirty*, 4> Storages();

    SaveFile<SlotsSO> _slotsDS;
    SaveFile<EconomyStateSO> _economyDS;
    SaveFile<OfflineEarningsSO> _offlineEarningsDS;
    SaveFile<StatisticsSO> _statisticsDS;
    bool _isLoadQueued = false;
    bool _isLoaded = false;
};

}  // namespace game
