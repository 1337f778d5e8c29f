#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/model/economy/economy_definition.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

class TownDefinition;

// The rule book of one game mode: turns the tables of its definition and its saved progress into prices, earnings,
// levels, upgrades and offers. It has no state of its own.
//
// The mode drops its economy when it is reset. One that is still held by then goes on working on the old mode's record.
class Economy : public Tracked {
public:
    CurrencyID PrimaryCurrency;
    CurrencyID RareCurrency;
    CurrencyID SpecialCurrency;

    // Raised for each level gained, at once.
    Signal<int> SignalOnPlayerLevelReached;
    // Raised by the experience bar, once it has shown a level and paid for it.
    Signal<int> SignalOnPlayerLevelChanged;
    // Experience within the level, amount added, and where it was earned.
    Signal<int, int, std::optional<Vec3>> SignalOnPlayerXPChanged;
    Signal<> SignalOnUpdateEarnings;
    Signal<> SignalOnUpdateSpeed;
    Signal<UpgradeType, int> SignalOnShopUpgradePurchased;
    Signal<int> SignalOnBulletCountChanged;

    Economy(std::shared_ptr<EconomyDefinition> definition, std::shared_ptr<EconomyStateSO> state,
            CurrencyID primaryCurrency, CurrencyID rareCurrency, CurrencyID specialCurrency);

    const std::shared_ptr<EconomyDefinition>& Definition() const { return _definition; }
    const std::shared_ptr<EconomyStateSO>& State() const { return _state; }

    // ---- Units (economy_prices.cpp)

    UnitLevelData& GetUnitDefinition(int level) const { return _definition->GetUnitDefinition(level); }
    int GetMaxUnitLevel() const { return _definition->GetMaxUnitLevel(); }
    int GetUnitMergeXP(int level) const { return _definition->GetUnitMergeXP(level); }

    // The setters only ever raise these three.
    int CurrentLastUnitLevelDiscovered() const { return _state->CurrentLastUnitLevelDiscovered(); }
    void SetCurrentLastUnitLevelDiscovered(int level);
    void ResetCurrentLastUnitLevelDiscovered() { _state->SetCurrentLastUnitLevelDiscovered(1); }
    int LifetimeLastUnitLevelDiscovered() const { return _state->LifetimeLastUnitLevelDiscovered(); }
    void SetLifetimeLastUnitLevelDiscovered(int level);
    double HighestLifetimeSlotsEarnings() const { return _state->HighestLifetimeSlotsEarnings(); }
    void SetHighestLifetimeSlotsEarnings(double earnings);
    void ResetHighestLifetimeSlotsEarnings();

    // The shop sells the lowest levels for coins, the next for diamonds, and the highest not at all.
    int SumOfLockedAndDiamondItems() const;
    int LevelOfFirstItemForDiamonds() const;
    int LevelOfFirstItemLockedForBuy() const;
    // The currency is Undefined for a level that cannot be bought.
    CurrencyAmount GetUnitShopPrice(int level) const;
    CurrencyAmount GetUnitCoinPrice(int level) const { return CoinPriceAfter(level, GetNumUnitsBought(level)); }
    CurrencyAmount GetNextUnitCoinPrice(int level) const { return CoinPriceAfter(level, GetNumUnitsBought(level) + 1); }
    CurrencyAmount GetUnitDiamondPrice(int level) const;

    // The buyer raises these after paying; the rows whose price changes raise their OnPriceChanged.
    int GetNumUnitsBought(int level) const { return _state->GetNumUnitsBought(level); }
    void IncrementNumUnitsBought(int level);
    void IncrementNumUnitsBoughtWithDiamonds();
    void ResetUnitsBoughtRecord();

    int GetInstantBuyUnitLevel(double haveCoins) const;
    // The highest coin level that can be paid, or else the cheapest.
    int GetBestAffordableUnitLevel(double forCoins) const;

    // Per second, before the track's boosts.
    double GetUnitEarnings(int level) const { return _definition->GetBaseEarnings(level) * EarningsMod(); }
    // The seconds that a lap takes.
    float GetUnitSpeed(int level) const { return _definition->GetUnitSpeed(level); }
    double EarningsMod() const { return _state->EarningsMod(); }

    // The two modifiers are saved, and worked out anew only by these.
    void UpdateUnitPrice();
    void UpdateEarnings();
    void UpdateSpeed() const { SignalOnUpdateSpeed.Dispatch(); }

    // What one of the special currency costs in the primary one.
    double BaseScrapConversionRate() const { return _definition->ScrapConversionRate(); }
    double CurrentScrapConversionRate() const;

    // ---- Player levels (economy_levels.cpp)

    int GetPlayerLevel() const { return _state->PlayerLevel(); }
    int PlayerLevelXP() const { return _state->PlayerXP(); }
    int GetPlayerLevelXPRequirement(int level) const { return _definition->GetPlayerNextLevelXP(level); }
    int GetPlayerNextLevelXPRequirement() const { return GetPlayerLevelXPRequirement(GetPlayerLevel()); }
    // Raises the level but pays nothing: the experience bar does that.
    void AddPlayerXP(int amount, std::optional<Vec3> position = std::nullopt);

    // A record that has never tracked rewards takes the present level as paid for.
    int LastPlayerLevelRewardedFor();
    void SetLastPlayerLevelRewardedFor(int level) { _state->SetLastPlayerLevelRewardedFor(level); }
    double GetRewardByLevel(int level, LevelUpRewardType type) const;

    // The level-up bar shows the diamond rewards three at a time.
    bool HasDiamondLevelUpRewards() const { return _definition->HasDiamondLevelUpRewards(); }
    int GetFirstPlayerLevelOnBar(int level) const;
    int GetPlayerLevelOnBar(int barPosition, int playerLevel) const;

    // Board cells and track places at the present level.
    int MergeSlots() const { return _definition->GetSlots(GetPlayerLevel()); }
    int RoadSlots() const { return _definition->GetRoadSlots(GetPlayerLevel()); }
    // -1 if no level brings more cells.
    int GetNextSlotUnlockLvl(int currentSlotCount) const;

    // ---- Upgrades (economy_upgrades.cpp)

    int GetUpgradeLevelByType(UpgradeType type) const { return _state->GetUpgradeLevelByType(type); }
    void SetUpgradeLevel(UpgradeType type, int level);
    int ShopTrackUpgrade() const { return GetUpgradeLevelByType(UpgradeType::Track); }
    int ShopDiscountUpgrade() const { return GetUpgradeLevelByType(UpgradeType::Discount); }
    int ShopNitroUpgrade() const { return GetUpgradeLevelByType(UpgradeType::Nitro); }
    const UpgradesData* GetUpgradeDefinition(int level, UpgradeType type) const;
    const UpgradeTypeDefinition* GetUpgradeTypeDefinition(UpgradeType type) const;
    const std::vector<UpgradesData>& GetUpgradeDefinitions() const { return _definition->UpgradesDefinitions; }
    int GetUpgradesDefinitionCountOfType(UpgradeType type) const;
    int GetUpgradeMaxLevelByType(UpgradeType type) const { return _definition->GetUpgradeMaxLevel(type); }
    // The effect of the present level; 0 before the first.
    double GetUpgradeValue(UpgradeType type) const;
    // The listed price, before the prestige discount. Both throw for a level that is not defined.
    CurrencyAmount GetUpgradePrice(UpgradeType type, int level) const;
    PurchaseUpgradeResult PurchaseUpgrade(UpgradeType type);

    int GetUpgradeLevelByType(WorkshopUpgradeType type) const { return _state->GetUpgradeLevelByType(type); }
    void SetWorkshopUpgradeLevel(WorkshopUpgradeType type, int level);
    int WorkshopEarningsUpgrade() const { return GetUpgradeLevelByType(WorkshopUpgradeType::Earnings); }
    int WorkshopSpeedUpgrade() const { return GetUpgradeLevelByType(WorkshopUpgradeType::Speed); }
    int WorkshopExchangeUpgrade() const { return GetUpgradeLevelByType(WorkshopUpgradeType::Exchange); }
    const WorkshopUpgradeData* GetWorkshopUpgradeDefinition(int level, WorkshopUpgradeType type) const;
    const WorkshopUpgradeTypeDefinition* GetWorkshopUpgradeTypeDefinition(WorkshopUpgradeType type) const;
    double GetUpgradeValue(WorkshopUpgradeType type) const;
    int GetWorkshopUnlockLevel() const { return _definition->GetMinWorkshopLevel(); }
    bool HasWorkshop() const { return _definition->HasWorkshop(); }
    // The caller has taken the units from the board.
    PurchaseUpgradeResult PurchaseWorkshopUpgrade(WorkshopUpgradeType type);

    // Takes every shop and workshop upgrade away, for a prestige reset.
    void ResetShortTermUpgrades();

    // The prestige bonuses as they are stored, app-wide.
    float PrestigeUpgrade(PrestigeUpgradeType type) const;
    void SetPrestigeUpgrade(PrestigeUpgradeType type, float value);
    float PrestigeEarningsPercentageUpgrade() const { return PrestigeUpgrade(Bonus::EarningsPercentage); }
    float PrestigeUnitPriceDiscountUpgrade() const { return PrestigeUpgrade(Bonus::UnitPriceDiscount); }
    float PrestigeSpeedUpgrade() const { return PrestigeUpgrade(Bonus::Speed); }
    float PrestigeOfflineEarningsMaxHourlyBonusUpgrade() const {
        return PrestigeUpgrade(Bonus::OfflineEarningsMaxHourlyBonus);
    }
    float PrestigeAutoplayUpgrade() const { return PrestigeUpgrade(Bonus::Autoplay); }
    float PrestigeTurboTimeUpgrade() const { return PrestigeUpgrade(Bonus::TurboTime); }
    float PrestigeFreeDiamondsBonusAmountUpgrade() const { return PrestigeUpgrade(Bonus::FreeDiamondsBonusAmount); }
    float PrestigeUpgradesDiscountUpgrade() const { return PrestigeUpgrade(Bonus::UpgradesDiscount); }
    float PrestigeQuestBonusUpgrade() const { return PrestigeUpgrade(Bonus::QuestBonus); }
    // The same, but whole for the bonuses that count seconds or diamonds.
    float GetPrestigeUpgradeValue(PrestigeUpgradeType type) const;
    bool HasPrestigeUpgradeAlreadyReachedMaxAmount(const TownDefinition& town) const;
    // Grants the town's bonus once, up to its limit.
    void AddToPrestigeUpgradeValue(const TownDefinition& town, bool afterCompletion);

    // ---- Boxes, time away and offers (economy_offers.cpp)

    // Each draws a unit level.
    int GetFreeUnitBoxLevel() const { return DrawBoxLevel(_definition->FreeUnitBoxLevels); }
    int GetGoldenBoxLevel() const { return DrawBoxLevel(_definition->GoldenBoxLevels); }

    // The time away, weighted by the offline stages; the end of the last stage is the cap.
    double GetOfflineEarningsSimulatedSeconds(double timeInSeconds) const;
    int OfflineEarningsRewardThreshold() const { return _definition->GetOfflineEarningsRewardThreshold(); }

    int FreeUnitLevel() const { return _definition->GetFreeUnitLevel(CurrentLastUnitLevelDiscovered()); }

    // The index, chance (in percent) and level are negative where no free upgrade is offered.
    int FreeUpgradeTime() const { return _definition->GetFreeUpgradeTimer(); }
    int GetFreeUpgradeIndex(int unitLevel) const;
    const FreeUpgradeData* GetFreeUpgradeDefinition(int index) const;
    int GetFreeUpgradeChance(int unitLevel) const;
    int GetFreeUpgradeLvl(int unitLevel) const;

    const TimeskipDefinition& GetTimeSkipDefinition(int index) const;
    const RewardDefinition* GetNewCarLvlShareReward(int newLevel) const;

    bool RateAppFinished() const { return _state->RateAppShown(); }
    void SetRateAppFinished(bool finished) { _state->SetRateAppShown(finished); }
    int RateAppUnitLevel() const;
    void PostponeRateApp();

    int LuckyBulletCount() const { return _state->LuckyBulletCount(); }
    void SetLuckyBulletCount(int count);
    bool TryConsumeLuckyBullet();
    int MaxLuckyBulletCount() const { return _definition->GetMaxLuckyBulletCount(); }
    int LuckyBulletBasePrice() const { return _definition->GetLuckyBulletBasePrice(); }
    float LuckyBulletPriceIncreaseCoeff() const { return _definition->GetLuckyBulletPriceIncreaseCoeff(); }
    bool LuckyGameIntroWon() const { return _state->LuckyGameIntroWon(); }
    void SetLuckyGameIntroWon() { _state->SetLuckyGameIntroWon(true); }

    float LastShopScrollerPos() const { return _state->LastShopScrollerPos(); }
    void SetLastShopScrollerPos(float position) { _state->SetLastShopScrollerPos(position); }

private:
    using Bonus = PrestigeUpgradeType;

    CurrencyAmount CoinPriceAfter(int level, int unitsBought) const;
    bool PaysDiamonds(int playerLevel) const;
    int DrawBoxLevel(const std::vector<RandomUnitDefinition>& table) const;

    std::shared_ptr<EconomyDefinition> _definition;
    std::shared_ptr<EconomyStateSO> _state;
};

}  // namespace game
