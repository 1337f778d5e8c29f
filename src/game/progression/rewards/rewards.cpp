/*
 * Grants rewards to the player and builds them from a type and an amount. A claim goes through
 * TryClaim, which calls the TryGrant of the concrete kind and remembers its answer, so a refused
 * grant can be tried again later. Board rewards act on the current game mode, which must exist at
 * that moment.
 */
#include "game/progression/rewards/rewards.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/board/cells/slot_controller.h"
#include "game/board/items/box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/track_events.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/towns/town_manager.h"

namespace game {

bool AReward::TryClaim(bool showNotification) {
    if (_isClaimed) return false;
    // The result itself is stored: a false from TryGrant leaves the reward open for another claim.
    _isClaimed = TryGrant(showNotification);
    return _isClaimed;
}

bool ACurrencyReward::TryGrant(bool showNotification) const {
    const CurrencyAmount amount{_currency, Amount()};
    // Added before the event, so listeners already see the new balance.
    Currency::Instance()->AddCurrency(amount, true);
    if (showNotification) {
        TavrinGame::Trigger(
            EventRewardCurrencyReceived{.CurrencyAmount = amount, .SpriteSize = SpriteSize::RewardMinor});
    }
    return true;
}

bool RewardTools::TryGrant(bool showNotification) const {
    // Without towns the right side is not evaluated, so no tools are added and the reward stays
    // unclaimed.
    return TownManager::IsTownEnabled() && ACurrencyReward::TryGrant(showNotification);
}

bool RewardGoldenBoxes::TryGrant(bool showNotification) const {
    GameMode::Current()->UnitBoxManager()->RequestGoldenBoxDelivery(static_cast<int>(Amount()), showNotification);
    return true;
}

bool RewardSpeedUp::TryGrant(bool showNotification) const {
    SpeedMultiplier& speedUp = *GameMode::Current()->EarningArea()->DoubleSpeed;
    speedUp.AddTimeOrStart(static_cast<float>(Amount()));
    if (showNotification) TavrinGame::Trigger(EventSpeedUpNotify{.IsNitro = speedUp.IsNitroActive()});
    return true;
}

bool RewardUnit::TryGrant(bool) const {
    GameMode& mode = *GameMode::Current();
    const Economy& economy = *mode.Economy();
    // With a best level of 12 and an amount of 2 this gives 14, or the highest level if that is
    // lower. An amount of -20 would give -8 and is raised to 1.
    const int level =
        Clamp(SaturatingCast(economy.CurrentLastUnitLevelDiscovered() + Amount()), 1, economy.GetMaxUnitLevel());

    UnitStore& store = *mode.UnitStore();
    // Room is made before the unit is granted; if there is none, false keeps the reward claimable.
    if (!store.TryMakeRoomForFreeUnit(level)) return false;
    return static_cast<bool>(store.GrantFreeUnit(level, BoxQuality::NoBox, Vec3(0)));
}

std::unique_ptr<IReward> RewardFactory::BuildReward(RewardType rewardType, double amount, SpriteSize rewardSize) {
    // Used only for boxes, seconds and unit levels. Currencies take the amount as it is, fractions
    // included.
    const int whole = SaturatingCast(amount);
    switch (rewardType) {
        case RewardType::TimeSkip: return std::make_unique<RewardTimeSkip>(amount, rewardSize);
        case RewardType::Diamonds: return std::make_unique<RewardDiamonds>(amount, rewardSize);
        case RewardType::TownTools: return std::make_unique<RewardTools>(amount, rewardSize);
        case RewardType::Cars: return std::make_unique<RewardGoldenBoxes>(whole, rewardSize);
        case RewardType::SpeedUp: return std::make_unique<RewardSpeedUp>(whole, rewardSize);
        case RewardType::Unit: return std::make_unique<RewardUnit>(whole, rewardSize);
        // Leaves the switch for the throw below, as would any value without a case.
        case RewardType::EarningsMultiplier: break;
    }
    throw std::out_of_range(fmt::format("rewardType: there is no reward of type {}", EnumName(rewardType)));
}

}  // namespace game
