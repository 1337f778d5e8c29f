/*
 * Builds an advanced save by playing two sessions one after the other on the same options. The
 * first raises the player's level, best unit and upgrades and ends a timer; the second loads that
 * progress, then fills the wallet and the board. The inner block matters: it destroys the first
 * session before the second is made. Both wait for the board before touching the mode, as the
 * helpers use its managers directly.
 */
#include "drive/late_save.h"

#include "drive/look.h"
#include "framework/core/timers/timer_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/records/slots_so.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_manager.h"

namespace drive {
namespace {

using namespace game;

GameMode& WaitForBoard(Session& session) {
    constexpr int MaxSeconds = 30;
    // Look gives a null screen while the game is loading. After 30 waits without a screen this
    // throws instead of waiting forever.
    for (int waited = 0; Look()["screen"].IsNull(); ++waited) {
        if (waited == MaxSeconds) throw std::runtime_error("The game does not finish loading");
        session.Wait(1);
    }
    session.Wait(1);
    return *GameMode::Current();
}

void Advance(Economy& economy, const LateSaveOptions& options) {
    economy.SetCurrentLastUnitLevelDiscovered(options.BestUnit);
    economy.State()->SetPlayerLevel(options.PlayerLevel);
    economy.SetLastPlayerLevelRewardedFor(options.PlayerLevel);
    // A maximum of 10 gives level 9; a maximum of 0 would give -1 and is held at 0.
    for (const UpgradeType type : {UpgradeType::Track, UpgradeType::Discount, UpgradeType::Nitro}) {
        // The last level is left to buy.
        economy.SetUpgradeLevel(type, std::max(economy.GetUpgradeMaxLevelByType(type) - 1, 0));
    }
    economy.UpdateUnitPrice();
    economy.UpdateEarnings();
}

void FillWallet(GameMode& mode, const LateSaveOptions& options) {
    Currency& wallet = *Currency::Instance();
    // Coins follow the price of the best unit, enough for a hundred at that price, while the other
    // amounts are fixed.
    const double coins = mode.Economy()->GetUnitCoinPrice(options.BestUnit).Value * 100;
    const std::map<CurrencyID, double> amounts{{CurrencyID::Coins, coins},
                                               {CurrencyID::UpgCoins, 1e6},
                                               {CurrencyID::Diamonds, 2000},
                                               {CurrencyID::TownTools, 2000},
                                               {CurrencyID::TownKeys, 10}};
    for (const auto& [id, amount] : amounts) wallet.SetCurrency(id, amount, Currency::NoFlyIn, true);
}

// The best units drive, two of each level; the rest stand by in pairs.
void FillBoard(GameMode& mode, const LateSaveOptions& options) {
    int placed = 0;
    for (const Ref<SlotController>& slot : mode.SlotManager()->Slots()) {
        // With BestUnit 24 the cells get 24, 23, 23, 22, 22 and so on, never below 1. The level
        // must be worked out before the next line, which increments placed.
        const auto unit = std::make_shared<UnitSO>(std::max(options.BestUnit - (placed + 1) / 2, 1));
        unit->SetIsEarning(placed++ < mode.Economy()->RoadSlots());
        mode.SlotContentManager()->RemoveContentFromSlot(*slot);
        mode.SlotContentManager()->SpawnItemInSlot(unit, *slot);
    }
}

}  // namespace

void MakeLateSave(SessionOptions sessionOptions, const LateSaveOptions& options) {
    {
        Session session(sessionOptions);
        Advance(*WaitForBoard(session).Economy(), options);
        // Live events begin when their first timer ends on a player who has come far enough.
        TimerManager::Active()->SetExpiredIfRunning(EventManager::TimerID);
        session.Wait(1);
    }

    // The board takes its size from the player's level when it is loaded.
    sessionOptions.Now.reset();
    Session session(sessionOptions);
    GameMode& mode = WaitForBoard(session);
    FillWallet(mode, options);
    FillBoard(mode, options);
    session.Wait(1);
}

}  // namespace drive
