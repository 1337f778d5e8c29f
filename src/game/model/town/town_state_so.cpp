/*
 * Keeps the saved progress of the towns as a tree: TownStateSO holds one world, the world maps
 * town IDs to towns, and a town maps parcel IDs to parcels. Lookups walk down this tree and give
 * null, an empty list or a default when a step is missing. Entries are shared pointers, so
 * changing one that was handed out changes the saved state itself, but a save still has to be
 * requested. The world's save requests reach TownStateSO through SignalOnSaveRequest, which
 * ListenToWorld connects to MarkChanged.
 */
#include "game/model/town/town_state_so.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/fields.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/town/town_world_definition.h"

namespace game {

namespace {

template <class T>
using ByID = std::map<int, std::shared_ptr<T>>;

template <class T>
std::shared_ptr<T> Find(const ByID<T>& entries, int id) {
    const auto found = entries.find(id);
    return found != entries.end() ? found->second : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> Values(const ByID<T>& entries) {
    std::vector<std::shared_ptr<T>> values;
    for (const auto& [id, entry] : entries) values.push_back(entry);
    // The list is a new one in ascending ID order, but its entries are the same objects as in the
    // map.
    return values;
}

template <class T>
void DropNulls(ByID<T>& entries) {
    std::erase_if(entries, [](const auto& entry) { return !entry.second; });
}

}  // namespace

void TownParcelStateSaveData::Describe(Fields& f) {
    f("parcel_id", ParcelID)("parcel_state", ParcelState)("current_level", CurrentLevel);
    f("tools_spend_on_current_level", ToolsSpendOnCurrentLevel)("is_maxed_out", IsMaxedOut);
    // In spite of its key, true means hidden.
    f("has_upg_btn_allowed", HasUpgBtnHidden)("has_pending_upgrade", HasPendingUpgrade);
}

void TownStateSaveData::Describe(Fields& f) {
    f("town_id", ID)("locks", Locks)("status_level", StatusLevel)("status_points", StatusPoints);
    f("tools_spend_after_town_completation_level", ToolsSpendAfterTownCompletationLevel);
    f("parcels", _parcelsStateSaveData);
}

void TownStateSaveData::OnFieldsChanged() {
    // Later code uses the entries without checking them, so null ones must not stay in the map.
    DropNulls(_parcelsStateSaveData);
}

bool TownStateSaveData::IsLocked() const {
    // One lock that is still false is enough: {true, false} is locked. A town without locks counts
    // as open.
    return std::find(Locks.begin(), Locks.end(), false) != Locks.end();
}

void TownStateSaveData::UnlockLock(int index) {
    // Throws for an index outside the list, before anything is saved.
    Locks.at(index) = true;
    GlobalData::TownState()->SaveAll();
}

bool TownStateSaveData::AllBuildingsOnMaxLevel() const {
    const TownParcelList parcels = GetAllEntries();
    // all_of is true for an empty list, so without the first test a town with no parcels would
    // count as finished.
    return !parcels.empty() && std::ranges::all_of(parcels, &TownParcelStateSaveData::IsMaxedOut);
}

void TownStateSaveData::AllowNextUpgBtnShowing() {
    TownParcelList parcels = GetAllEntries();
    // The last parcel decides the direction. With parcels 0, 1 and 2, if only 0 shows its button,
    // the search runs forwards and finds 1. If only 2 shows it, the list is reversed and the
    // search finds 1 from the other side. Only this local list is turned round, not the map.
    if (!parcels.empty() && !parcels.back()->HasUpgBtnHidden) std::ranges::reverse(parcels);
    const auto next = std::ranges::find_if(parcels, &TownParcelStateSaveData::HasUpgBtnHidden);
    // All buttons are already allowed, or there are no parcels, so no event goes out.
    if (next == parcels.end()) return;

    (*next)->HasUpgBtnHidden = false;
    TavrinGame::Trigger(EventOnNextUpgBtnShowingAllowed{.NewlyAllowedIndex = (*next)->ParcelID});
}

TownParcelList TownStateSaveData::GetAllEntries() const {
    return Values(_parcelsStateSaveData);
}

std::shared_ptr<TownParcelStateSaveData> TownStateSaveData::GetParcelStateSaveData(int parcelID) const {
    return Find(_parcelsStateSaveData, parcelID);
}

void TownStateSaveData::AddParcelStateSaveData(const std::shared_ptr<TownParcelStateSaveData>& entry) {
    // emplace keeps an entry that already has this ID, so adding a parcel twice does not overwrite
    // its progress.
    _parcelsStateSaveData.emplace(entry->ParcelID, entry);
}

void TownWorldStateSaveData::Describe(Fields& f) {
    f("towns", _townsStateSaveData)("currently_opened_town", CurrentlyOpenedTownID);
}

void TownWorldStateSaveData::OnFieldsChanged() {
    DropNulls(_townsStateSaveData);
}

void TownWorldStateSaveData::AddTownStateSaveData(const std::shared_ptr<TownStateSaveData>& town) {
    // As with parcels, a town already stored under this ID stays and the new one is ignored.
    _townsStateSaveData.emplace(town->ID, town);
}

std::shared_ptr<TownStateSaveData> TownWorldStateSaveData::GetTownStateSaveData(int townID) const {
    return Find(_townsStateSaveData, townID);
}

std::vector<std::shared_ptr<TownStateSaveData>> TownWorldStateSaveData::GetAllTownsSaveData() const {
    return Values(_townsStateSaveData);
}

TownParcelList TownWorldStateSaveData::GetAllEntries() const {
    TownParcelList parcels;
    // Parcels come town by town. Their IDs are keys only within a town, so the same ID can occur
    // more than once in the result.
    for (const auto& town : GetAllTownsSaveData())
        std::ranges::copy(town->GetAllEntries(), std::back_inserter(parcels));
    return parcels;
}

bool TownWorldStateSaveData::AllTownsHaveAllBuildingsMaxedOut() const {
    const auto towns = GetAllTownsSaveData();
    // A world without towns is not finished, for the same reason as a town without parcels.
    return !towns.empty() && std::ranges::all_of(towns, &TownStateSaveData::AllBuildingsOnMaxLevel);
}

void TownWorldStateSaveData::AddStatusPoints(int townID, int amount) {
    const auto town = GetTownStateSaveData(townID);
    // An unknown town gets no points, and neither an event nor a save follows.
    if (!town) return;

    town->StatusPoints += amount;
    const bool levelUp = town->StatusPoints >= StatusPointsForLevelUp;
    // Done before the event, so that a listener asking for GetStatusLevel gets the new level.
    if (levelUp) IncrementStatusLevel(townID);
    TavrinGame::Trigger(EventOnTownStatusPointsChanged{
        .NewStatusPointsAmount = town->StatusPoints, .LevelUp = levelUp, .Animate = true});
    Save();
}

void TownWorldStateSaveData::IncrementStatusLevel(int townID) {
    if (const auto town = GetTownStateSaveData(townID)) ++town->StatusLevel;
}

int TownWorldStateSaveData::GetStatusPoints(int townID) const {
    const auto town = GetTownStateSaveData(townID);
    return town ? town->StatusPoints : 0;
}

int TownWorldStateSaveData::GetStatusLevel(int townID) const {
    const auto town = GetTownStateSaveData(townID);
    // An unknown town reads as level 1, though its points read as 0.
    return town ? town->StatusLevel : 1;
}

void TownStateSO::Describe(Fields& f) {
    // In the order of PrestigeUpgradeType.
    static constexpr std::array<std::string_view, BonusCount> BonusKeys{
        "_prestigeEarningsPercentageUpgradeValue",
        "_prestigeUnitPriceDiscountUpgradeValue",
        "_prestigeSpeedUpgradeValue",
        "_prestigeOfflineEarningsMaxHourlyBonusUpgradeValue",
        "_prestigeAutoplayUpgradeValue",
        "_prestigeTurboTimeUpgradeValue",
        "_prestigeFreeDiamondsBonusAmountUpgradeValue",
        "_prestigeUpgradesDiscountUpgradeValue",
        "_prestigeQuestBonusUpgradeValue",
    };
    f("town_world_state_saved_data", _townWorldStateSaveData);
    // Key and value share an index, and IndexOf derives the same index from the type. Moving a key
    // would load a saved value into a different bonus.
    for (std::size_t i = 0; i < BonusCount; ++i) f(BonusKeys[i], _prestigeUpgradeValues[i]);
}

void TownStateSO::GenerateWorldSaveFiles(const TownWorldDefinition& definition) {
    // A world that is already there, such as a loaded one, is never replaced, so calling this
    // again does no harm to progress.
    if (_townWorldStateSaveData) return;

    _townWorldStateSaveData = std::make_shared<TownWorldStateSaveData>();
    for (int id = 0; id < definition.GetAmountOfDefinedTowns(); ++id) {
        const auto townDefinition = definition.GetTownDefinition(id);
        // IDs run from 0 to the count minus 1, and an ID without a definition is left out of the
        // save.
        if (!townDefinition) continue;
        const auto town = std::make_shared<TownStateSaveData>();
        town->ID = id;
        town->Locks = townDefinition->PreunlockedLocks;
        _townWorldStateSaveData->AddTownStateSaveData(town);
    }
    // Connected before SaveAll, so that a save request from the new world is not missed.
    ListenToWorld();
    SaveAll();
}

void TownStateSO::RegenerateWithUpdatedDefinition(const TownWorldDefinition& definition) {
    for (const auto& townDefinition : definition.Towns) {
        const auto town = FindTown(townDefinition->ID);
        // Towns that are not in the save are skipped here, not created.
        if (!town) continue;
        const std::vector<bool>& open = townDefinition->PreunlockedLocks;
        // The definition may have grown or shrunk since the save was made, so only the locks both
        // lists have are compared. The loop only opens locks: saved {true, false, false} with
        // defined {false, true} becomes {true, true, false}, and what the player has opened stays
        // open.
        for (std::size_t i = 0; i < std::min(open.size(), town->Locks.size()); ++i) {
            if (open[i]) town->Locks[i] = true;
        }
    }
    SaveAll();
}

void TownStateSO::SaveAll() const {
    if (_townWorldStateSaveData) _townWorldStateSaveData->Save();
}

void TownStateSO::ListenToWorld() {
    if (_townWorldStateSaveData) _townWorldStateSaveData->SignalOnSaveRequest.Add(this, &TownStateSO::MarkChanged);
}

void TownStateSO::UnlinkSlotSignal(TownWorldStateSaveData& world) {
    // Has to name the same object and method as ListenToWorld, or the connection is not the one
    // removed.
    world.SignalOnSaveRequest.Remove(this, &TownStateSO::MarkChanged);
}

std::shared_ptr<TownStateSaveData> TownStateSO::FindTown(int townID) const {
    // The lookups by town below go through here, which is what lets them be called before there is
    // a world.
    return _townWorldStateSaveData ? _townWorldStateSaveData->GetTownStateSaveData(townID) : nullptr;
}

TownParcelList TownStateSO::GetAllEntriesInTheTown(int townID) const {
    const auto town = FindTown(townID);
    return town ? town->GetAllEntries() : TownParcelList();
}

TownParcelList TownStateSO::GetAllEntriesInTheWorld() const {
    return _townWorldStateSaveData ? _townWorldStateSaveData->GetAllEntries() : TownParcelList();
}

std::shared_ptr<TownParcelStateSaveData> TownStateSO::GetParcelStateSaveData(int townID, int parcelID) const {
    const auto town = FindTown(townID);
    return town ? town->GetParcelStateSaveData(parcelID) : nullptr;
}

void TownStateSO::AddParcelSaveDataEntry(int townID, const std::shared_ptr<TownParcelStateSaveData>& data, bool save) {
    ListenToWorld();
    if (const auto town = FindTown(townID)) town->AddParcelStateSaveData(data);
    // Without save the entry is only in memory, so a caller can add several and request one save
    // at the end.
    if (save) MarkChanged();
}

std::size_t TownStateSO::IndexOf(PrestigeUpgradeType type) {
    // Types count from 1 and indexes from 0. A type of 0 wraps round to the largest std::size_t,
    // so the single test below refuses values at both ends.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    if (index >= BonusCount) throw std::invalid_argument("unknown type");
    return index;
}

void TownStateSO::SetPrestigeUpgradeValue(PrestigeUpgradeType type, float value) {
    // IndexOf throws for an unknown type before anything is stored.
    Store(_prestigeUpgradeValues[IndexOf(type)], value);
}

}  // namespace game
