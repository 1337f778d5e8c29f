/*
 * Binds the town data to its keys, checks it and answers look-ups in it. Both world checks call
 * RequireComplete first, because the steps after it follow the town and building pointers without
 * testing them. Checking runs from the world down through its towns and buildings to the levels.
 * The look-ups search by id or index and give null, nothing, a default or false where there is no
 * entry, instead of throwing.
 */
#include "game/model/town/town_world_definition.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/model/remote/remote_config_value.h"

namespace game {

REGISTER_TYPE(TownWorldDefinition);

namespace {

// Returns the first entry with this id. The projection reads ID through the pointer, so the list
// must hold no null entry.
template <class T>
std::shared_ptr<T> FindByID(const std::vector<std::shared_ptr<T>>& definitions, int id) {
    const auto found = std::ranges::find(definitions, id, &T::ID);
    return found != definitions.end() ? *found : nullptr;
}

}  // namespace

void TownBuildingLevelDefinition::Describe(Fields& f) {
    f("RequiredToolsAmount", RequiredToolsAmount)("LevelUpDiaAmount", LevelUpDiaAmount);
    f("BuildingSpriteID", BuildingSpriteID);
}

void TownBuildingDefinition::Describe(Fields& f) {
    f("ID", ID)("Levels", Levels);
}

void TownBuildingDefinition::Check() const {
    Require(!Levels.empty(), "a building needs at least one level");
    for (const auto& level : Levels) Require(level.RequiredToolsAmount > 0, "RequiredToolsAmount must be above 0");
}

TownBuildingLevelDefinition TownBuildingDefinition::GetLevelDefinition(int level) const {
    // With no levels the upper bound below would be -1, and std::clamp needs a lower bound that is
    // not above the upper one.
    if (Levels.empty()) return {};
    // With three levels, 3 or more gives the third and -1 gives the first, so
    // GetBuildingSpriteAtLevel(0) shows the same picture as level 1.
    return Levels[std::clamp(level, 0, GetMaxLevel() - 1)];
}

void TownDefinition::Describe(Fields& f) {
    f("ID", ID)("StartsAsLocked", StartsAsLocked)("PreunlockedLocks", PreunlockedLocks);
    f("UpgradeType", UpgradeType)("UpgradeValueToAdd", UpgradeValueToAdd);
    f("UpgradeAmountLimit", UpgradeAmountLimit)("HasUpgradeLimit", HasUpgradeLimit);
    f("AfterCompletationUpgradeCost", AfterCompletationUpgradeCost);
    f("AfterCompletationUpgradeValueToAdd", AfterCompletationUpgradeValueToAdd);
    f("ProgressRewards", ProgressRewards)("BuildingsDefinitions", BuildingsDefinitions);
}

void TownDefinition::CheckRemote() const {
    RequireAmounts(UpgradeValueToAdd, UpgradeAmountLimit);
    RequireAmounts(AfterCompletationUpgradeCost, AfterCompletationUpgradeValueToAdd);
    for (const CurrencyAmount& reward : ProgressRewards) RequireAmounts(reward.Value);
    for (const auto& building : BuildingsDefinitions) {
        for (const auto& level : building->Levels) RequireAmounts(level.RequiredToolsAmount, level.LevelUpDiaAmount);
    }
}

void TownDefinition::Check() const {
    // PrestigeUpgradeType{} is the value that the field starts with, so it is still there when the
    // data sets no type.
    Require(UpgradeType != PrestigeUpgradeType{}, "a town needs an UpgradeType");
}

std::shared_ptr<TownBuildingDefinition> TownDefinition::TryGetBuildingDefinitionByID(int id) const {
    return FindByID(BuildingsDefinitions, id);
}

// With ten rewards the valid indexes are 0 to 9. An entry whose currency is Undefined gives the
// same empty answer as an index outside the list.
std::optional<CurrencyAmount> TownDefinition::TryGetProgressReward(int rewardIndex) const {
    if (rewardIndex < 0 || rewardIndex >= std::ssize(ProgressRewards)) return std::nullopt;
    const CurrencyAmount& reward = ProgressRewards[rewardIndex];
    return reward.ID != CurrencyID::Undefined ? std::optional(reward) : std::nullopt;
}

void TownWorldDefinition::Describe(Fields& f) {
    f("FreeToolsForVideoCooldown", FreeToolsForVideoCooldown)("FreeKeyForVideoCooldown", FreeKeyForVideoCooldown);
    f("ToolsForVideo", ToolsForVideo)("ToolsForDia", ToolsForDia)("ToolsPrice", ToolsPrice);
    // In spite of its key, true hides a button.
    f("OnStartAllowedUpgradeBtns", OnStartHiddenUpgradeBtns)("Towns", Towns);
}

void TownWorldDefinition::CheckRemote() const {
    RequireComplete();
    RequireAmounts(FreeToolsForVideoCooldown, FreeKeyForVideoCooldown, ToolsForVideo, ToolsForDia, ToolsPrice);
    for (const auto& town : Towns) town->CheckRemote();
}

void TownWorldDefinition::Check() const {
    RequireComplete();
    // Makes each town's place in the list equal to its id, which also rules out duplicate ids.
    for (int id = 0; id < GetAmountOfDefinedTowns(); ++id) {
        Require(Towns[id]->ID == id, "the towns' ids must count up from 0");
    }
}

void TownWorldDefinition::RequireComplete() const {
    Require(!Towns.empty(), "the world needs at least one town");
    for (const auto& town : Towns) {
        Require(town != nullptr, "a town cannot be null");
        Require(std::ssize(town->ProgressRewards) >= TownDefinition::ProgressRewardCount,
                "a town has ten ProgressRewards; null pays nothing");
        for (const auto& building : town->BuildingsDefinitions) {
            Require(building != nullptr, "a building cannot be null");
            building->Check();
            // The buttons are looked up by parcel id, so a building with id 4 needs a list of at
            // least five entries.
            Require(building->ID >= 0 && building->ID < std::ssize(OnStartHiddenUpgradeBtns),
                    "OnStartAllowedUpgradeBtns needs an entry for every building id");
        }
    }
}

std::shared_ptr<TownDefinition> TownWorldDefinition::GetTownDefinition(int id) const {
    return FindByID(Towns, id);
}

std::shared_ptr<TownBuildingDefinition> TownWorldDefinition::GetBuildingDefinition(int townID, int buildingID) const {
    const auto town = GetTownDefinition(townID);
    return town ? town->TryGetBuildingDefinitionByID(buildingID) : nullptr;
}

// An id outside the list counts as not hidden.
bool TownWorldDefinition::IsUpgradeBtnHiddenOnStart(int parcelID) const {
    return parcelID >= 0 && parcelID < std::ssize(OnStartHiddenUpgradeBtns) && OnStartHiddenUpgradeBtns[parcelID];
}

}  // namespace game
