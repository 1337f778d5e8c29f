#pragma once

#include "drive/cells.h"
#include "game/model/economy/economy.h"

namespace pace {

using namespace game;
using drive::BoardMove;
using drive::Cells;

// A running game, as far as the keen player needs one. Every action takes the time that it would take a person.
// Prices and progress are read from the game's own economy and wallet.
class IPlay {
public:
    virtual ~IPlay() = default;

    // Since the first launch, absences included.
    virtual double Seconds() const = 0;
    virtual Cells Board() = 0;

    virtual void Make(const BoardMove& move) = 0;
    // For coins, as many as there is room and money for, up to `count`.
    virtual void BuyUnits(int level, int count) = 0;
    // By way of the black market.
    virtual void BuyUpgrade(UpgradeType type) = 0;
    virtual void Prestige() = 0;
    // Puts all the tools it can into buildings.
    virtual void Build() = 0;
    virtual void Idle(double seconds) = 0;
};

// The current mode's.
Economy& CurrentEconomy();
double Held(CurrencyID currency);
// Of the current mode's primary currency.
double CoinsHeld();
double EarningsPerSecond(const Cells& board);
// What the upgrade coins that are missing for the next level cost on the black market; infinite after the last level.
double CoinsForUpgrade(UpgradeType type);

}  // namespace pace
