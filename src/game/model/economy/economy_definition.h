#pragma once

#include <optional>
#include <vector>

#include "game/model/economy/economy_tables.h"

namespace game {

// The remote patch of the main mode's economy. The arrays have one entry for each unit level.
struct RemoteEconomyDefinition {
    bool EnableInstantButtonAutoLvl = false;
    bool LimitInstantButtonAutoLvl = false;
    int NumUnitsLockedForBuy = 2;
    int NumUnitsForDiamonds = 2;
    int RateAppLvl = 10;
    std::vector<int> InstantBuyLvls;
    std::vector<int> FreeUnitLvls;
    std::vector<double> BasePriceOverrides;

    void Describe(Fields& f);
};

// The tuning tables of one game mode's economy. Levels count from 1, and one beyond a table's end reads its last row.
// Searches answer null when there is no such row; the rows last as long as the asset.
class EconomyDefinition : public Described {
public:
    static constexpr int FreeUpgradeUnitsPerDay = 5;

    // Only the main economy takes the remote patch.
    bool IsMainEconomy = false;
    // Set by that patch: instant buy picks the best affordable level, no higher than the table's if it is limited.
    bool IsInstantButtonAutoLvl = false;
    bool IsInstantButtonLimited = false;

    std::vector<UnitLevelData> UnitDefinitions;
    std::vector<UserLevelData> UserDefinitions;
    std::vector<UpgradeTypeDefinition> UpgradeTypes;
    std::vector<WorkshopUpgradeTypeDefinition> WorkshopUpgradeTypes;
    std::vector<UpgradesData> UpgradesDefinitions;
    // The first row serves the level just below the first locked one, the second the level below that, and so on.
    std::vector<FreeUpgradeData> FreeUpgradeDefinitions;
    std::vector<WorkshopUpgradeData> WorkshopUpgradeDefinitions;
    std::vector<RewardDefinition> ShareRewards;
    std::vector<OfflineEarningStageModel> OfflineEarnings;
    // By the highest unit level discovered.
    std::vector<RandomUnitDefinition> FreeUnitBoxLevels;
    std::vector<RandomUnitDefinition> GoldenBoxLevels;
    std::vector<TimeskipDefinition> TimeskipDefinitions;

    void Describe(Fields& f) override;
    void Check() const override;

    int GetMaxUnitLevel() const { return static_cast<int>(UnitDefinitions.size()); }
    // Level 0 and below read the last row too.
    UnitLevelData& GetUnitDefinition(int unitLevel) { return UnitDefinitions.at(UnitRow(unitLevel)); }
    const UnitLevelData& GetUnitDefinition(int unitLevel) const { return UnitDefinitions.at(UnitRow(unitLevel)); }
    double GetBaseUnitPrice(int unitLevel) const { return GetUnitDefinition(unitLevel).BasePrice(); }
    double GetUnitPriceGrowthConstant(int unitLevel) const { return GetUnitDefinition(unitLevel).PriceCoeff; }
    // The whole coin price after that many purchases, before any discount.
    double GetCurrentUnitCost(int unitLevel, int instancesBought) const;
    int GetUnitDiamondPrice(int unitLevel) const { return GetUnitDefinition(unitLevel).DiamondPrice; }
    double GetBaseEarnings(int unitLevel) const { return GetUnitDefinition(unitLevel).EarningsPerSec(); }
    float GetUnitSpeed(int unitLevel) const { return GetUnitDefinition(unitLevel).SecPerLoop; }
    int GetUnitMergeXP(int unitLevel) const { return GetUnitDefinition(unitLevel).MergeXP; }
    int GetFreeUnitLevel(int unitLevel) const { return GetUnitDefinition(unitLevel).FreeUnitLevel; }

    int GetPlayerLvlCount() const { return static_cast<int>(UserDefinitions.size()); }
    const UserLevelData& GetUserDefinition(int userLevel) const;
    int GetSlots(int level) const { return GetUserDefinition(level).MaxPlane; }
    int GetRoadSlots(int level) const { return GetUserDefinition(level).MaxPlaneInPlay; }
    int GetPlayerNextLevelXP(int playerLevel) const { return GetUserDefinition(playerLevel).LevelUpExp; }
    double GetPlayerLevelReward(int level, LevelUpRewardType type) const;
    bool HasDiamondLevelUpRewards() const;
    // The next player level that brings more cells; -1 if none does.
    int GetNextSlotUnlockLevel(int currentUserLevel, int currentSlotCount) const;

    const UpgradesData* GetUpgradeDefinition(int upgradeLevel, UpgradeType type) const;
    const WorkshopUpgradeData* GetWorkshopDefinition(int upgradeLevel, WorkshopUpgradeType type) const;
    const UpgradeTypeDefinition* GetUpgradeTypeDefinition(UpgradeType type) const;
    const WorkshopUpgradeTypeDefinition* GetUpgradeTypeDefinition(WorkshopUpgradeType type) const;
    // -1 for a type without rows.
    int GetUpgradeMaxLevel(UpgradeType type) const;
    bool HasWorkshop() const { return !WorkshopUpgradeDefinitions.empty(); }

    int GetNumberOfItemsForDiamonds() const { return _numberOfUnitsOrderedForDiamonds; }
    int GetNumberOfItemsLockedForBuy() const { return _numberOfUnitsLockedForBuy; }
    int GetOfflineEarningsRewardThreshold() const { return _offlineEarningsRewardThreshold; }
    int GetFreeUpgradeMinLevel() const { return _freeUpgradeMinLevel; }
    int GetFreeUpgradeTimer() const { return _freeUpgradeTimer; }
    int GetFreeUpgradeUnitsPerDay() const { return FreeUpgradeUnitsPerDay; }
    int GetFreeUpgradeUnitsCount() const { return static_cast<int>(FreeUpgradeDefinitions.size()); }
    int GetMinWorkshopLevel() const { return _workshopMinLevel; }
    int GetRateAppUnitLevel() const { return _rateAppAtUnitLevel; }
    int GetMaxLuckyBulletCount() const { return _maxLuckyBulletCount; }
    int GetLuckyBulletBasePrice() const { return _luckyBulletBasePrice; }
    float GetLuckyBulletPriceIncreaseCoeff() const { return _luckyBulletPriceIncreaseCoefficient; }
    double ScrapConversionRate() const { return _scrapConversionRate; }
    // Asks the remote configuration each time.
    float DiamondPriceGrowthPerUnit();

    // Patches the tables in memory. The arrays are taken only if they are valid.
    void Apply(const RemoteEconomyDefinition& patch);
    // Both arrays of levels name an existing unit level for every row.
    bool IsValid(const RemoteEconomyDefinition& patch) const;

private:
    int UnitRow(int unitLevel) const { return (IsUnitLevel(unitLevel) ? unitLevel : GetMaxUnitLevel()) - 1; }
    bool IsUnitLevel(int level) const { return level >= 1 && level <= GetMaxUnitLevel(); }

    void CheckLevels() const;
    void CheckUpgrades() const;
    void CheckBoxes(const std::vector<RandomUnitDefinition>& table) const;
    void CheckOfflineStages() const;

    // The top levels discovered cannot be bought, and those just below them only for diamonds.
    int _numberOfUnitsLockedForBuy = 2;
    int _numberOfUnitsOrderedForDiamonds = 2;
    // In seconds.
    int _offlineEarningsRewardThreshold = 180;
    int _freeUpgradeTimer = 180;
    int _freeUpgradeMinLevel = 6;
    int _workshopMinLevel = 5;
    int _luckyBulletBasePrice = 5;
    float _luckyBulletPriceIncreaseCoefficient = 3;
    int _maxLuckyBulletCount = 3;
    int _rateAppAtUnitLevel = 10;
    double _scrapConversionRate = 10000;
    float _diamondPriceGrowthPerUnit = 0.01f;
};

}  // namespace game
