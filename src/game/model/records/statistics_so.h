#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/core/numbers/sdouble.h"
#include "framework/core/numbers/sint.h"
#include "game/model/records/save_record.h"

namespace game {

struct FreeUnitTimeStamp {
    DateTime Time;
    bool Accepted = false;

    void Describe(Fields& f);
};

// The lifetime totals of one game mode, and the free units that it offered in the last day.
class StatisticsSO : public ASaveRecord {
public:
    static constexpr std::string_view UnsetPlayerName = "Player_";

    void Describe(Fields& f) override;
    void WriteDefaults() override;

    // Only older saves hold a name here; it now lives in the app data.
    const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { Store(_playerName, std::move(name)); }

    double TotalEarnings() const { return _totalEarnings; }
    void SetTotalEarnings(double amount) { Store(_totalEarnings, amount); }
    double MaxEarningsPerSec() const { return _maxEarningsPerSec; }
    void SetMaxEarningsPerSec(double amount) { Store(_maxEarningsPerSec, amount); }
    double TotalSpendings() const { return _totalSpendings; }
    void SetTotalSpendings(double amount) { Store(_totalSpendings, amount); }
    int TotalMergedUnits() const { return _totalMergedUnits; }
    void SetTotalMergedUnits(int count) { Store(_totalMergedUnits, count); }
    int TotalUnitsBought() const { return _totalUnitsBought; }
    void SetTotalUnitsBought(int count) { Store(_totalUnitsBought, count); }
    int TotalUpgradesBought() const { return _totalUpgradesBought; }
    void SetTotalUpgradesBought(int count) { Store(_totalUpgradesBought, count); }

    void AddFreeUnitTimestamp(DateTime time, bool accepted);
    // Forgets the offers that are a day old or more.
    void RefreshFreeUnitTimestamps();
    // How many free units were accepted in the last day.
    int FreeUnitsTimestampsCount();
    // When the last offer was made; the smallest date if none is remembered.
    DateTime GetLastItemInTimestamps() const;

private:
    std::string _playerName{UnsetPlayerName};
    SDouble _totalEarnings;
    SDouble _maxEarningsPerSec;
    SDouble _totalSpendings;
    SInt _totalMergedUnits;
    SInt _totalUnitsBought;
    SInt _totalUpgradesBought;
    std::vector<FreeUnitTimeStamp> _freeUnitTimestamps;
};

}  // namespace game
