#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "game/model/economy/upgrade_types.h"
#include "game/model/records/save_record.h"

namespace game {

class TownWorldDefinition;

enum class TownParcelState { EMPTY = 1, UNDER_CONSTRUCTION, FINISHED };

// The saved state of one building plot. Whoever changes it asks the town state to save.
class TownParcelStateSaveData : public Described {
public:
    int ParcelID = 0;
    TownParcelState ParcelState = TownParcelState::EMPTY;
    int CurrentLevel = 0;
    int ToolsSpendOnCurrentLevel = 0;
    bool IsMaxedOut = false;
    bool HasUpgBtnHidden = false;
    // A level is paid for but not built yet.
    bool HasPendingUpgrade = false;

    TownParcelStateSaveData() = default;
    TownParcelStateSaveData(int id, TownParcelState parcelState, bool hideUpgBtnFromStart)
        : ParcelID(id), ParcelState(parcelState), HasUpgBtnHidden(hideUpgBtnFromStart) {}

    void Describe(Fields& f) override;
};

using TownParcelList = std::vector<std::shared_ptr<TownParcelStateSaveData>>;

// The saved state of one town. Here and below, look-ups answer null for what has no saved state.
class TownStateSaveData : public Described {
public:
    int ID = 0;
    // True for an open lock.
    std::vector<bool> Locks;
    int StatusLevel = 1;
    int StatusPoints = 0;
    int ToolsSpendAfterTownCompletationLevel = 0;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    bool IsLocked() const;
    void UnlockLock(int index);

    // False for a town without parcels.
    bool AllBuildingsOnMaxLevel() const;
    // Reveals one more upgrade button, working away from the end of the row that shows its own.
    void AllowNextUpgBtnShowing();

    TownParcelList GetAllEntries() const;
    std::shared_ptr<TownParcelStateSaveData> GetParcelStateSaveData(int parcelID) const;
    void AddParcelStateSaveData(const std::shared_ptr<TownParcelStateSaveData>& entry);

private:
    std::map<int, std::shared_ptr<TownParcelStateSaveData>> _parcelsStateSaveData;
};

// The saved state of all towns.
class TownWorldStateSaveData : public Described {
public:
    static constexpr int StatusPointsForLevelUp = 10;

    int CurrentlyOpenedTownID = 0;
    Signal<> SignalOnSaveRequest;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    void Save() const { SignalOnSaveRequest.Dispatch(); }

    void AddTownStateSaveData(const std::shared_ptr<TownStateSaveData>& town);
    std::shared_ptr<TownStateSaveData> GetTownStateSaveData(int townID) const;
    std::vector<std::shared_ptr<TownStateSaveData>> GetAllTownsSaveData() const;
    TownParcelList GetAllEntries() const;
    bool AllTownsHaveAllBuildingsMaxedOut() const;

    // Points are never taken away: from the tenth on, every gain is a level-up.
    void AddStatusPoints(int townID, int amount);
    void IncrementStatusLevel(int townID);
    int GetStatusPoints(int townID) const;
    int GetStatusLevel(int townID) const;

private:
    std::map<int, std::shared_ptr<TownStateSaveData>> _townsStateSaveData;
};

// The app-wide record of the towns, and of the prestige bonuses that they have granted.
class TownStateSO : public ASaveRecord {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { ListenToWorld(); }
    void WriteDefaults() override { _townWorldStateSaveData = nullptr; }

    // Null until it has been generated.
    const std::shared_ptr<TownWorldStateSaveData>& GetTownWorld() const { return _townWorldStateSaveData; }
    // Does nothing if there is a world already.
    void GenerateWorldSaveFiles(const TownWorldDefinition& definition);
    // Opens the locks that the definition now has open from the start.
    void RegenerateWithUpdatedDefinition(const TownWorldDefinition& definition);
    void SaveAll() const;
    void UnlinkSlotSignal(TownWorldStateSaveData& world);

    TownParcelList GetAllEntriesInTheTown(int townID) const;
    TownParcelList GetAllEntriesInTheWorld() const;
    std::shared_ptr<TownParcelStateSaveData> GetParcelStateSaveData(int townID, int parcelID) const;
    void AddParcelSaveDataEntry(int townID, const std::shared_ptr<TownParcelStateSaveData>& data, bool save);

    // Change these through the economy, which keeps its modifiers in step. An unknown type is an error.
    float PrestigeUpgradeValue(PrestigeUpgradeType type) const { return _prestigeUpgradeValues[IndexOf(type)]; }
    void SetPrestigeUpgradeValue(PrestigeUpgradeType type, float value);

private:
    static constexpr std::size_t BonusCount = Enumerators<PrestigeUpgradeType>.size();

    static std::size_t IndexOf(PrestigeUpgradeType type);
    std::shared_ptr<TownStateSaveData> FindTown(int townID) const;
    void ListenToWorld();

    std::shared_ptr<TownWorldStateSaveData> _townWorldStateSaveData;
    std::array<float, BonusCount> _prestigeUpgradeValues{};
};

}  // namespace game
