/*
 * Declares the record that keeps a mode's purchases, discovered levels, price and earnings
 * factors, player level, upgrades and small flags between sessions. Its setters pass the new value
 * to Store without checking it, so limits such as records that only rise are kept by Economy.
 * Upgrade levels are reached through a pointer to member, which lets the getter and setter of a
 * type share one mapping. The member initializers double as the values of a new game and of a
 * reset.
 */
#pragma once

#include <vector>

#include "framework/core/numbers/sdouble.h"
#include "framework/core/numbers/sint.h"
#include "game/model/economy/upgrade_types.h"
#include "game/model/records/save_record.h"

namespace game {

// The saved progress of one game mode's economy. The mode's Economy is its only writer, and adds the rules.
class EconomyStateSO : public ASaveRecord {
public:
    // Bought in this run, from unit level 1 up.
    std::vector<SInt> UnitsBought;

    void Describe(Fields& f) override;
    // Keeps the two lifetime records.
    void WriteDefaults() override;
    // For a mode that starts afresh. Like WriteDefaults, it schedules no save.
    void ForgetLifetimeRecords();

    // Not const, because asking for a level beyond the list grows it.
    int GetNumUnitsBought(int level) { return UnitsBoughtAt(level); }
    void IncrementNumUnitsBought(int level);
    int NumUnitsBoughtWithDiamonds() const { return _numUnitsBoughtWithDiamonds; }
    // Counts diamond purchases in one total, without the level, unlike the list above.
    void RecordUnitBoughtWithDiamonds();

    int CurrentLastUnitLevelDiscovered() const { return _currentLastUnitLevelDiscovered; }
    // Takes a lower level too; Economy compares with the old value before it calls this.
    void SetCurrentLastUnitLevelDiscovered(int level) { Store(_currentLastUnitLevelDiscovered, level); }
    int LifetimeLastUnitLevelDiscovered() const { return _lifetimeLastUnitLevelDiscovered; }
    void SetLifetimeLastUnitLevelDiscovered(int level) { Store(_lifetimeLastUnitLevelDiscovered, level); }
    double HighestLifetimeSlotsEarnings() const { return _highestLifetimeSlotsEarnings; }
    void SetHighestLifetimeSlotsEarnings(double earnings) { Store(_highestLifetimeSlotsEarnings, earnings); }

    // The share of the full coin price still to be paid: 0.75 means a discount of 25%. It is a
    // result of the discount upgrades, so it must be worked out again when one of them changes.
    double UnitPriceMod() const { return _unitPriceMod; }
    void SetUnitPriceMod(double factor) { Store(_unitPriceMod, factor); }
    // Also a derived factor, with 1 for no bonus.
    double EarningsMod() const { return _earningsMod; }
    void SetEarningsMod(double factor) { Store(_earningsMod, factor); }

    int PlayerLevel() const { return _playerLevel; }
    void SetPlayerLevel(int level) { Store(_playerLevel, level); }
    // Economy reads 1 or less as not yet set and replaces it with the current player level.
    int LastPlayerLevelRewardedFor() const { return _lastLevelRewardedFor; }
    void SetLastPlayerLevelRewardedFor(int level) { Store(_lastLevelRewardedFor, level); }
    // Progress within the current level, not a lifetime total: each level reached takes its
    // requirement off.
    int PlayerXP() const { return _playerXP; }
    void SetPlayerXP(int xp) { Store(_playerXP, xp); }

    // A value outside the enumeration is an error.
    int GetUpgradeLevelByType(UpgradeType type) const { return this->*LevelField(type); }
    // The enumeration's type picks the overload, so shop and workshop levels cannot be mixed up
    // even where their numbers agree.
    void SetUpgradeLevel(UpgradeType type, int level) { Store(this->*LevelField(type), level); }
    int GetUpgradeLevelByType(WorkshopUpgradeType type) const { return this->*LevelField(type); }
    void SetUpgradeLevel(WorkshopUpgradeType type, int level) { Store(this->*LevelField(type), level); }

    int LuckyBulletCount() const { return _luckyBulletCount; }
    void SetLuckyBulletCount(int count) { Store(_luckyBulletCount, count); }
    bool LuckyGameIntroWon() const { return _luckyGameIntroWon; }
    void SetLuckyGameIntroWon(bool won) { Store(_luckyGameIntroWon, won); }
    bool RateAppShown() const { return _rateAppShown; }
    void SetRateAppShown(bool shown) { Store(_rateAppShown, shown); }
    // Compared with the level in the definition, of which the higher counts, so 0 means no
    // postponement.
    int RateAppPostponedUntilLvl() const { return _rateAppPostponedUntilLvl; }
    void SetRateAppPostponedUntilLvl(int level) { Store(_rateAppPostponedUntilLvl, level); }
    bool FullGameVersionDownloadRedirected() const { return _fullGameVersionDownloadRedirected; }
    void SetFullGameVersionDownloadRedirected(bool sent) { Store(_fullGameVersionDownloadRedirected, sent); }
    float LastShopScrollerPos() const { return _lastShopScrollerPos; }
    void SetLastShopScrollerPos(float position) { Store(_lastShopScrollerPos, position); }

private:
    // Static, since a pointer to member names a field without an object. The const getter and the
    // setter each apply it to their own object.
    static SInt EconomyStateSO::* LevelField(UpgradeType type);
    static SInt EconomyStateSO::* LevelField(WorkshopUpgradeType type);

    // Grows the list to hold that level.
    SInt& UnitsBoughtAt(int level);

    SInt _numUnitsBoughtWithDiamonds;
    // Unit levels count from 1, so a new game has its first unit discovered already.
    SInt _currentLastUnitLevelDiscovered = 1;
    SInt _lifetimeLastUnitLevelDiscovered = 1;
    SDouble _highestLifetimeSlotsEarnings;
    // Both factors start at 1, which leaves prices and earnings unchanged until the first update.
    SDouble _unitPriceMod = 1.0;
    SDouble _earningsMod = 1.0;
    SInt _playerLevel = 1;
    SInt _lastLevelRewardedFor = 1;
    SInt _playerXP;
    SInt _shopTrackUpgradeBought;
    SInt _shopDiscountUpgradeBought;
    SInt _shopNitroUpgradeBought;
    SInt _workshopEarningsUpgradeBought;
    SInt _workshopSpeedUpgradeBought;
    SInt _workshopExchangeUpgradeBought;
    // A new game starts with 3 bullets, and a reset restores that number.
    SInt _luckyBulletCount = 3;
    bool _luckyGameIntroWon = false;
    bool _rateAppShown = false;
    bool _fullGameVersionDownloadRedirected = false;
    int _rateAppPostponedUntilLvl = 0;
    float _lastShopScrollerPos = 0;
};

}  // namespace game
