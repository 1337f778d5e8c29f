/*
 * Puts a promo chest on the main board whenever the refresh timer is not running, and pays the
 * reward once the chest is claimed. A timer change leads to TryPlaceChest and on to PlaceChest,
 * which restarts the timer for the next refresh hour when it succeeds. When it fails, the chest
 * stays pending and each merge tries again through OnMerge. ClaimCode leaves the timer alone, so
 * the next chest still comes at its hour.
 */
#include "game/progression/promo_code/code_chest_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "framework/core/root/game.h"
#include "framework/core/timers/timer_controller.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/window_boxes.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/slots_so.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr int HoursPerDay = 24;

bool AreHoursOfTheDay(const std::vector<int>& hours) {
    // An empty list is refused because SecondsToNextHour falls back on the first entry. Midnight
    // is 0, so 24 is refused as well.
    return !hours.empty() && std::ranges::all_of(hours, [](int hour) { return hour >= 0 && hour < HoursPerDay; });
}

}  // namespace

REGISTER_TYPE(CodeChestManager);

void CodeChestManager::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("RegInGameManager", _registerAsService).Required("RefreshTimer", _refreshTimer);
    f("RefreshHours", _refreshHours)("ShowFromCarLvl", _showFromCarLvl)("Reward", _currentReward);
}

void CodeChestManager::Check() const {
    Require(AreHoursOfTheDay(_refreshHours), "RefreshHours must be hours of the day, from 0 to 23");
}

void CodeChestManager::Awake() {
    if (_registerAsService) AGame::RegisterService<CodeChestManager>(Ref<CodeChestManager>(this));
    AAutoGameModeBehaviour::Awake();
}

void CodeChestManager::OnDestroy() {
    if (_registerAsService) AGame::UnregisterService<CodeChestManager>(Ref<CodeChestManager>(this));
    AAutoGameModeBehaviour::OnDestroy();
}

void CodeChestManager::Start() {
    RemoteConfigFetcher::GetValue("promo_refresh_times", {this, [this](const RemoteConfigValue& value) {
                                                              if (!value.HasValue()) return;
                                                              const auto hours = value.As<std::vector<int>>();
                                                              // An empty or strange list keeps the hours there are.
                                                              if (!AreHoursOfTheDay(hours)) {
                                                                  throw std::invalid_argument("not hours of the day");
                                                              }
                                                              // A timer that is already running keeps its end; the
                                                              // new hours count from the next RestartTimer on.
                                                              _refreshHours = hours;
                                                          }});
    RemoteConfigFetcher::Override("promo_code_min_unit_lvl", this, _showFromCarLvl);
}

void CodeChestManager::OnGameModeLinked() {
    _refreshTimer->SignalOnTimerStateChange.Add(this, &CodeChestManager::OnTimerStateChange);
    // The timer may have ended while no handler was attached, and no further state change would
    // then announce it.
    if (_refreshTimer->State() != TimerState::Running) TryPlaceChest();
}

// A chest that was waiting for room waits again in the next mode that allows it, from its first timer news on.
void CodeChestManager::OnGameModeWillUnlink() {
    _refreshTimer->SignalOnTimerStateChange.Remove(this, &CodeChestManager::OnTimerStateChange);
    // This needs the mode that is about to go, since the merge handler hangs on that mode's
    // signal.
    WaitForRoom(false);
    // If this stayed set, TryPlaceChest would take a chest for pending in the next mode and just
    // restart the timer, with no merge handler left to place it.
    _isSpawnPending = false;
}

void CodeChestManager::OnTimerStateChange(TimerState state) {
    // RestartTimer sets the timer running, and that change is ignored here, so placing a chest
    // does not set off another attempt.
    if (state != TimerState::Running) TryPlaceChest();
}

void CodeChestManager::TryPlaceChest() {
    const Ref<GameMode> mode = GetGameMode();
    if (!mode || !mode->IsInitialized()) return;
    // One chest at a time: with one on the board or still pending, this hour is passed over and
    // the timer goes on to the next.
    if (_isSpawnPending || FindChest()) return RestartTimer();

    _isSpawnPending = true;
    // PlaceChest clears the pending flag when it succeeds. It fails on a full board but also while
    // the player's unit level is too low, and in both cases a later merge may change the answer.
    if (!PlaceChest()) WaitForRoom(true);
}

bool CodeChestManager::PlaceChest() {
    const Ref<GameMode> mode = GetGameMode();
    if (!mode || !GameMode::IsMainModeCurrent()) return false;
    // The lifetime level is used, so a player who has once reached it keeps getting chests after a
    // prestige.
    if (mode->Economy()->LifetimeLastUnitLevelDiscovered() < _showFromCarLvl) return false;

    const auto& cells = mode->SlotManager()->Slots();
    const auto free = std::ranges::find_if(cells, [](const Ref<SlotController>& cell) { return !cell->IsOccupied(); });
    if (free == cells.end()) return false;

    mode->SlotContentManager()->SpawnItemInSlot(std::make_shared<PromoCodeBoxSO>(), **free);
    mode->SaveData()->Slots()->SetDirty(DirtyFlag::Immediate);
    _isSpawnPending = false;
    WaitForRoom(false);
    RestartTimer();
    return true;
}

void CodeChestManager::WaitForRoom(bool waiting) {
    const Ref<GameMode> mode = GetGameMode();
    const Ref<SlotInteractionManager> drops = mode ? mode->SlotInteractionManager() : nullptr;
    if (!drops) return;
    if (waiting) {
        drops->SignalOnMergeUnits.Add(this, &CodeChestManager::OnMerge);
    } else {
        drops->SignalOnMergeUnits.Remove(this, &CodeChestManager::OnMerge);
    }
}

void CodeChestManager::OnMerge() {
    PlaceChest();
}

void CodeChestManager::RestartTimer() {
    _refreshTimer->StartTimer(SecondsToNextHour(_refreshHours, _refreshTimer->GetCurrentDateTime()));
}

double CodeChestManager::SecondsToNextHour(const std::vector<int>& hours, DateTime now) {
    const TimeSpan timeOfDay = now.TimeOfDay();
    // The hour must be strictly later. At 14:30 with hours 8, 14 and 18 this finds 18, which is
    // 3.5 hours or 12600 seconds away. A timer that ends at 14:00 sharp also goes on to 18 instead
    // of starting again with zero seconds. The hours are taken in list order, so ascending order
    // makes the first match the nearest.
    const auto later = std::ranges::find_if(hours, [&](int hour) { return hour > timeOfDay.Hours(); });
    // Past the last hour, the first one is moved to tomorrow: at 20:15, 8 becomes 32, which leaves
    // 11.75 hours or 42300 seconds.
    const int next = later != hours.end() ? *later : hours.front() + HoursPerDay;
    return (TimeSpan::FromHours(next) - timeOfDay).TotalSeconds();
}

Ref<SlotController> CodeChestManager::FindChest() const {
    const Ref<GameMode> mode = GetGameMode();
    if (!mode || !mode->SlotManager()) return nullptr;
    for (const Ref<SlotController>& cell : mode->SlotManager()->Slots()) {
        if (cell->IsOccupied() && cell->ContentAs<PromoCodeBoxController>()) return cell;
    }
    return nullptr;
}

void CodeChestManager::CheckCode(const std::string&, const std::function<void(const CurrencyAmount&)>& onSuccess,
                                 const std::function<void(PromoCodeSubmitFailType)>&) const {
    // This only reports the reward and leaves the chest where it is; ClaimCode does the paying.
    if (onSuccess) onSuccess(_currentReward);
}

// Only a chest on the board pays, so that no reward is paid twice.
void CodeChestManager::ClaimCode() {
    const Ref<SlotController> chest = FindChest();
    if (!chest) return;
    // The chest goes before the reward is paid, so a second claim finds none. The reference held
    // here is to the cell, whose position can still be read afterwards.
    GetGameMode()->SlotContentManager()->RemoveContentFromSlot(*chest);
    GetGameMode()->SaveData()->Slots()->SetDirty(DirtyFlag::Immediate);
    Currency::Instance()->AddCurrency(_currentReward, chest->GetTransform().Position(), true);
}

}  // namespace game
