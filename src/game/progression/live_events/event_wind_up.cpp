/*
 * Brings the player back to the main mode, sums up an event's progress and resets the currencies
 * that belong to the event alone. The summary has to be taken before the progress is reset, since
 * it is read straight from the economy, statistics and slots.
 */
#include "game/progression/live_events/event_wind_up.h"

#include <algorithm>
#include <set>

#include "framework/view/windows/window_manager.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_host.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"

namespace game {

namespace {

constexpr double WindowGraceSeconds = 10;

// A game without screens has no window manager, and so no window that could be open.
bool NoWindowIsOpen() {
    const Ref<WindowManager> windows = TavrinGame::WindowMgr();
    return !windows || windows->OpenedWindows().empty();
}

// As a set, a currency that a mode uses in two roles is handled once.
std::set<CurrencyID> CurrenciesOf(const GameModeDefinition& mode) {
    return {mode.PrimaryCurrency, mode.RareCurrency, mode.UpgradeCurrency};
}

}  // namespace

Routine EventWindUp::ReturnToMainMode() {
    co_await Until(GameMode::IsHostReady);
    // Measured in unscaled time, so that a paused or slowed game does not stretch the wait.
    const double deadline = Time::Unscaled() + WindowGraceSeconds;
    co_await Until([deadline] { return NoWindowIsOpen() || Time::Unscaled() >= deadline; });

    if (!GameMode::IsMainModeCurrent()) {
        TavrinGame::WindowMgr()->CloseAllWindows();
        // The mode changes only once the windows are really gone, as closing them may take more
        // than a frame.
        co_await Until(NoWindowIsOpen);
        co_await GameMode::Current()->Host()->ChangeModeSequence(GameMode::Main());
    }
    // Has no deadline. A player in the main mode comes straight here and may keep a window open
    // for as long as they like.
    co_await Until(NoWindowIsOpen);
}

EventSummaryModel EventWindUp::Summarize(const GameModeSaveData& progress) {
    const auto economy = progress.Economy();
    EventSummaryModel summary;
    summary.MaxCarLevel = economy->CurrentLastUnitLevelDiscovered();
    summary.ProfileLevel = economy->PlayerLevel();
    summary.TotalEarnings = progress.Statistics()->TotalEarnings();
    summary.EarningsUpgradeLvl = economy->GetUpgradeLevelByType(UpgradeType::Track);
    summary.DiscountUpgradeLvl = economy->GetUpgradeLevelByType(UpgradeType::Discount);
    for (const auto& slot : progress.Slots()->Slots) {
        // The cast gives null for an empty slot as well as for content that is not a unit, so both
        // are passed over. MaxCarLevel must be set before this loop, which counts the units that
        // match it.
        const auto* unit = dynamic_cast<const UnitSO*>(slot->Content().get());
        if (unit && unit->Level == summary.MaxCarLevel) ++summary.MaxCarLevelCount;
    }
    return summary;
}

void EventWindUp::ResetOwnCurrencies(const GameModeDefinition& eventMode) {
    const Ref<Currency> wallet = Currency::Instance();
    const std::set<CurrencyID> shared = CurrenciesOf(*GameMode::Main());
    for (const CurrencyID id : CurrenciesOf(eventMode)) {
        const auto definition = wallet->GetCurrencyDefinition(id);
        // A balance that the main mode also uses stays as it is, because it belongs to the player
        // beyond the event.
        if (!definition || shared.contains(id)) continue;
        wallet->SetCurrency(id, static_cast<double>(definition->DefaultValue), Currency::NoFlyIn, true);
    }
}

}  // namespace game
