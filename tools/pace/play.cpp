/*
 * Answers questions about money from the current mode's economy and the wallet, so that any kind
 * of play gets the same figures. Nothing is cached: each call looks up the current mode again.
 */
#include "pace/play.h"

#include <limits>

#include "game/model/modes/game_mode.h"
#include "game/model/wallet/currency.h"

namespace pace {

Economy& CurrentEconomy() {
    return *GameMode::Current()->Economy();
}

double Held(CurrencyID currency) {
    return Currency::Instance()->GetCurrency(currency);
}

double CoinsHeld() {
    return Held(CurrentEconomy().PrimaryCurrency);
}

double EarningsPerSecond(const Cells& board) {
    double sum = 0;
    for (const drive::CellContent& cell : board.All) {
        const bool earns = cell.OnTrack || (board.EarnInCells && cell.What == drive::CellContent::Kind::Unit);
        if (earns) sum += CurrentEconomy().GetUnitEarnings(cell.Level);
    }
    return sum;
}

// With a price of 50, 20 held and a rate of 3, this gives (50 - 20) * 3 = 90. Holding 60 would
// give -10, which is raised to 0.
double CoinsForUpgrade(UpgradeType type) {
    const Economy& economy = CurrentEconomy();
    const int next = economy.GetUpgradeLevelByType(type) + 1;
    if (!economy.GetUpgradeDefinition(next, type)) return std::numeric_limits<double>::infinity();
    const double missing = economy.GetUpgradePrice(type, next).Value - Held(economy.SpecialCurrency);
    return std::max(missing, 0.0) * economy.CurrentScrapConversionRate();
}

}  // namespace pace
