#pragma once

#include <memory>
#include <string>

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class StatisticsSO;

// Keeps a mode's running totals for the profile, and rations the offers of a free upgrade.
class StatisticsManager : public AGameModeBehaviour {
public:
    // Each with the new total.
    Signal<int> SignalOnTotalMergeCountChanged;
    Signal<int> SignalOnTotalUnitsBoughtChanged;
    Signal<int> SignalOnTotalUpgradesBoughtChanged;

    double GetTotalEarnings() const;

    // The names are app-wide. A name that an older save kept for this mode is moved there on first use.
    std::string GetPlayerName();
    void UpdatePlayerName(std::string name);
    std::string GetCityName() const;
    void UpdateCityName(std::string cityName);

    bool IsFreeUpgradeAvailable(int unitLevel) const;
    // Every offer starts the pause before the next; only accepted ones use up the day's allowance.
    void AddNewFreeUpgradeTimestamp(bool accepted);

    using AGameModeBehaviour::Initialize;

private:
    void Initialize() override;
    void ResetState() override;

    StatisticsSO& Record() const;
    void OnCurrencyChange(CurrencyID id, double newAmount, double change, Vec3 position);
    void OnEarningsPerSecondChanged();
    void OnMerge();
    void OnUnitPurchased();
    void OnShopUpgradePurchased();
};

}  // namespace game
