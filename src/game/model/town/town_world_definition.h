#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/model/economy/upgrade_types.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

// The pictures of the buildings. The numbers are part of the remote definition.
BOOST_DEFINE_ENUM_CLASS(TownBuildingID, None, Airport_1, Brickyard_1, Brickyard_2, Brickyard_3, Church_1, Cinema_1,
                        Cinema_2, Cinema_3, Factory_1, Factory_2, Factory_3, Farm_1, Gas_1, Hospital_1, Hospital_2,
                        Hospital_3, Hotel_1, Hotel_2, Hotel_3, Stadium_1, Stadium_2, Stadium_3, Store_1, Store_2,
                        Store_3, University_1, University_2, University_3, Villa_1, Wheel_1)

// What one level of a building costs, and what finishing it brings.
struct TownBuildingLevelDefinition {
    int RequiredToolsAmount = 0;
    int LevelUpDiaAmount = 0;
    TownBuildingID BuildingSpriteID = TownBuildingID::None;

    void Describe(Fields& f);

    int GetLevelUpDiaReward() const { return LevelUpDiaAmount; }
};

// The building of the parcel with the same id.
class TownBuildingDefinition : public Described {
public:
    int ID = 0;
    std::vector<TownBuildingLevelDefinition> Levels;

    void Describe(Fields& f) override;
    void Check() const override;

    int GetMaxLevel() const { return static_cast<int>(Levels.size()); }
    // The level being built, counted from 0; beyond either end, the nearest one.
    TownBuildingLevelDefinition GetLevelDefinition(int level) const;
    TownBuildingID GetBuildingSpriteAtLevel(int level) const { return GetLevelDefinition(level - 1).BuildingSpriteID; }
};

// One town: its locks, the prestige bonus that it raises, its rewards and its buildings.
class TownDefinition : public Described {
public:
    static constexpr int ProgressRewardCount = 10;

    int ID = 0;
    bool StartsAsLocked = true;
    // One for each lock; true if it starts open.
    std::vector<bool> PreunlockedLocks;
    PrestigeUpgradeType UpgradeType{};
    // For each building level finished.
    float UpgradeValueToAdd = 0;
    bool HasUpgradeLimit = false;
    float UpgradeAmountLimit = 0;
    // The upgrade that can be bought again and again once every town is complete.
    int AfterCompletationUpgradeCost = 0;
    float AfterCompletationUpgradeValueToAdd = 0;
    // One for each status point; the last is paid at every status level-up.
    std::vector<CurrencyAmount> ProgressRewards;
    std::vector<std::shared_ptr<TownBuildingDefinition>> BuildingsDefinitions;

    void Describe(Fields& f) override;
    void Check() const override;
    void CheckRemote() const;

    std::shared_ptr<TownBuildingDefinition> TryGetBuildingDefinitionByID(int id) const;
    std::optional<CurrencyAmount> TryGetProgressReward(int rewardIndex) const;
};

// The row of towns and the offers of tools and keys. Look-ups answer null for what is not defined.
class TownWorldDefinition : public Described {
public:
    // In seconds.
    double FreeToolsForVideoCooldown = 0;
    double FreeKeyForVideoCooldown = 0;
    int ToolsForVideo = 0;
    // ToolsForDia tools cost ToolsPrice diamonds.
    int ToolsForDia = 0;
    int ToolsPrice = 0;
    // By parcel id.
    std::vector<bool> OnStartHiddenUpgradeBtns;
    std::vector<std::shared_ptr<TownDefinition>> Towns;

    void Describe(Fields& f) override;
    void Check() const override;
    // Throws if a town or a building is null, or a list is too short. A remote world must pass this too.
    void RequireComplete() const;
    void CheckRemote() const;

    int GetAmountOfDefinedTowns() const { return static_cast<int>(Towns.size()); }
    std::shared_ptr<TownDefinition> GetTownDefinition(int id) const;
    std::shared_ptr<TownBuildingDefinition> GetBuildingDefinition(int townID, int buildingID) const;
    bool IsUpgradeBtnHiddenOnStart(int parcelID) const;
};

}  // namespace game
