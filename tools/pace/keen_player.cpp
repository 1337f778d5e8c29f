#include "pace/keen_player.h"

#include <cmath>

#include "game/model/modes/game_mode.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_manager.h"

namespace pace {
namespace {

// Fewer tools are not worth the way to the town.
constexpr double ToolsForATrip = 3;
// A prestige has to bring this share of what all the earlier ones have brought together.
constexpr double WorthwhileShare = 1.0 / 3;

// What one of the lowest units costs when bought as part of one of this level. The time that it takes to buy and merge
// the unit counts too, at the rate at which coins come in or can be got rid of.
double CostOfValue(int level, double earningsPerSecond) {
    constexpr double HandlingSeconds = 3;
    constexpr double SecondsToSpendAll = 300;
    const double coinsPerSecond = std::max(earningsPerSecond, CoinsHeld() / SecondsToSpendAll);
    return std::ldexp(CurrentEconomy().GetUnitCoinPrice(level).Value + HandlingSeconds * coinsPerSecond, 1 - level);
}

int BestValueLevel(const Cells& board) {
    const Economy& economy = CurrentEconomy();
    const int highest = economy.LevelOfFirstItemForDiamonds() - 1;
    // Merging up from a level takes a cell for each level on the way.
    const int lowest = std::max(economy.CurrentLastUnitLevelDiscovered() - static_cast<int>(board.All.size()) + 3, 1);
    const double earnings = EarningsPerSecond(board);
    int best = highest;
    for (int level = highest - 1; level >= lowest; --level) {
        if (CostOfValue(level, earnings) < CostOfValue(best, earnings)) best = level;
    }
    return best;
}

// The share by which an upgrade's next level makes coins go further.
double GainOf(UpgradeType type) {
    const Economy& economy = CurrentEconomy();
    const UpgradesData* next = economy.GetUpgradeDefinition(economy.GetUpgradeLevelByType(type) + 1, type);
    if (!next) return 0;
    const double step = next->Value - economy.GetUpgradeValue(type);
    return step / (type == UpgradeType::Track ? economy.EarningsMod() : economy.State()->UnitPriceMod());
}

// An upgrade is due when it saves its price on the way to the next new unit or two.
std::optional<UpgradeType> DueUpgrade(int unitLevel) {
    const Economy& economy = CurrentEconomy();
    const int levelsToGo = economy.CurrentLastUnitLevelDiscovered() + 1 - unitLevel;
    const double wayAhead = std::ldexp(economy.GetUnitCoinPrice(unitLevel).Value, levelsToGo);
    for (const UpgradeType type : {UpgradeType::Track, UpgradeType::Discount}) {
        if (CoinsForUpgrade(type) < GainOf(type) * wayAhead) return type;
    }
    return std::nullopt;
}

}  // namespace

void KeenPlayer::TakeTurn() {
    constexpr double Moment = 1;
    const double start = _play.Seconds();
    const bool isIdle = start < Diary::IdleCoinsDays * Day && AreCoinsIdle(_play.Board());
    if (TryToPlay()) {
        _waited = 0;
    } else {
        _play.Idle(Moment);
        _waited += Moment;
        if (_play.Seconds() <= Diary::OpeningSeconds) {
            _diary.LongestWait = std::max(_diary.LongestWait, _waited);
            _diary.TotalWait += Moment;
        }
    }
    if (start < Diary::IdleCoinsDays * Day) {
        const double took = _play.Seconds() - start;
        _diary.PlayedSeconds += took;
        if (isIdle) _diary.IdleCoinSeconds += took;
    }
    KeepDiary();
}

bool KeenPlayer::AreCoinsIdle(const Cells& board) const {
    constexpr double SpareSeconds = 10 * Minute;
    // The next level of each upgrade that pays, through the black market, and a board full of the cars that are the
    // best buy. Nitro pays only with speed-ups, which this player does without.
    double worthBuying = std::ssize(board.All) * CurrentEconomy().GetUnitCoinPrice(BestValueLevel(board)).Value;
    for (const UpgradeType type : {UpgradeType::Track, UpgradeType::Discount}) {
        if (const double coins = CoinsForUpgrade(type); std::isfinite(coins)) worthBuying += coins;
    }
    return CoinsHeld() > worthBuying + SpareSeconds * EarningsPerSecond(board);
}

void KeenPlayer::PrepareToLeave() {
    while (const auto move = _play.Board().BestMove()) {
        _play.Make(*move);
        KeepDiary();
    }
}

bool KeenPlayer::TryToPlay() {
    const Cells board = _play.Board();
    if (const auto move = board.BestMove()) {
        _play.Make(*move);
        return true;
    }
    return TryToBuild() || TryToPrestige(board) || TryToBuy(board);
}

bool KeenPlayer::TryToBuild() {
    const bool isOpen = GameMode::IsMainModeCurrent() && TownManager::IsTownEnabled() &&
                        AGame::Service<PrestigeSystemManager>()->IsTownUnlocked();
    if (!isOpen || Held(CurrencyID::TownTools) < _spareTools + ToolsForATrip) return false;
    _play.Build();
    _spareTools = Held(CurrencyID::TownTools);
    return true;
}

bool KeenPlayer::TryToPrestige(const Cells& board) {
    PrestigeSystemManager& prestige = *AGame::Service<PrestigeSystemManager>();
    if (!TownManager::IsTownEnabled() || !prestige.IsReadyToPrestige() || prestige.IsCooldownRunning()) return false;
    // Nobody gives up a run before it has shown something new, or for tools that nothing needs.
    const int bestUnit = CurrentEconomy().CurrentLastUnitLevelDiscovered();
    if (_spareTools > 0 || (!_diary.Prestiges.empty() && bestUnit <= _diary.Prestiges.back().BestUnit + 1))
        return false;

    double tools = 0;
    for (const int cell : board.Units()) tools += prestige.GetConversionRateForUnitTuple({board.All[cell].Level, 1});
    double earlierTools = 0;
    for (const Diary::PrestigeEntry& entry : _diary.Prestiges) earlierTools += entry.Tools;
    if (tools <= WorthwhileShare * earlierTools) return false;

    _play.Prestige();
    _diary.Prestiges.push_back({_play.Seconds(), bestUnit, tools});
    return true;
}

bool KeenPlayer::TryToBuy(const Cells& board) {
    const double coins = CoinsHeld();
    const int level = BestValueLevel(board);
    // Coins that nothing else wants go into the cheaper of the upgrades that pay.
    if (_spare == SpareCoins::IntoUpgrades && AreCoinsIdle(board)) {
        const UpgradeType cheaper = CoinsForUpgrade(UpgradeType::Track) <= CoinsForUpgrade(UpgradeType::Discount)
                                        ? UpgradeType::Track
                                        : UpgradeType::Discount;
        if (CoinsForUpgrade(cheaper) <= coins) {
            _play.BuyUpgrade(cheaper);
            return true;
        }
    }
    if (const auto upgrade = DueUpgrade(level)) {
        if (CoinsForUpgrade(*upgrade) <= coins) {
            _play.BuyUpgrade(*upgrade);
            return true;
        }
        // It saves up, unless nothing is earning yet.
        if (EarningsPerSecond(board) > 0) return false;
    }

    if (CurrentEconomy().GetUnitCoinPrice(level).Value > coins) return false;
    if (board.CountEmpty() == 0) {
        _play.Make(board.MoveThatMakesRoom());
    } else {
        constexpr int MostAtOnce = 4;
        _play.BuyUnits(level, std::min(board.CountEmpty(), MostAtOnce));
    }
    return true;
}

void KeenPlayer::KeepDiary() {
    const double now = _play.Seconds();
    const int bestUnit = CurrentEconomy().LifetimeLastUnitLevelDiscovered();
    if (bestUnit > 1) _diary.NewUnits.try_emplace(bestUnit, now);
    const Ref<EventManager> events = EventManager::Instance();
    const double secondsLeft = events->GetSecondsRemaining();
    if (_diary.EventIDs.empty()) {
        for (const auto& event : events->Definitions->Events) _diary.EventIDs.push_back(event->EventID());
    }
    if (const auto event = events->CurrentEvent()) {
        if (!_diary.FirstEvent) _diary.FirstEvent = now;
        // The same event may come round again, but never twice in a row.
        if (_diary.Events.empty() || _diary.Events.back().ID != event->EventID() || _diary.Events.back().Ends < now) {
            _diary.Events.push_back({event->EventID(), now, now + secondsLeft});
        }
    } else if (now >= Day) {
        _diary.LongestWaitForEvent = std::max(_diary.LongestWaitForEvent, secondsLeft);
    }
    _diary.Buildings.resize(AGame::Service<TownManager>()->GetNumTotalUpgradesDone(), now);
}

}  // namespace pace
