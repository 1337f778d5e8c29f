#pragma once

#include "engine/core/enum_names.h"

namespace game {

// Bought in the shop with the mode's special currency.
enum class UpgradeType { Track = 1, Discount, Nitro };
BOOST_DESCRIBE_ENUM(UpgradeType, Track, Discount, Nitro)

// Bought in the workshop with units from the board.
enum class WorkshopUpgradeType { Earnings = 1, Speed, Exchange };
BOOST_DESCRIBE_ENUM(WorkshopUpgradeType, Earnings, Speed, Exchange)

// Granted by the towns; these last for good and hold in every game mode.
enum class PrestigeUpgradeType {
    EarningsPercentage = 1,
    UnitPriceDiscount,
    Speed,
    OfflineEarningsMaxHourlyBonus,
    Autoplay,
    TurboTime,
    FreeDiamondsBonusAmount,
    UpgradesDiscount,
    QuestBonus,
};
BOOST_DESCRIBE_ENUM(PrestigeUpgradeType, EarningsPercentage, UnitPriceDiscount, Speed, OfflineEarningsMaxHourlyBonus,
                    Autoplay, TurboTime, FreeDiamondsBonusAmount, UpgradesDiscount, QuestBonus)

// What reaching a player level brings. ParkingLot is board cells.
BOOST_DEFINE_ENUM_CLASS(LevelUpRewardType, Coins, Diamonds, ParkingLot, TrackSlot, TownTools)

enum class PurchaseUpgradeResult { Success, InsufficientFunds, UnknowFail };

}  // namespace game
