/*
 * Runs the cycle of free-unit offers. Initialize starts a countdown, its end marks the offer as
 * ready and signals it, and GrantFreeUnit withdraws the offer, starts the next countdown, places
 * the unit and charges an allowance. The level on offer is not stored but worked out on each call
 * from the economy and the two allowances, so listeners must be told whenever one of these
 * changes.
 */
#include "game/windows/free_unit/free_unit_offer_manager.h"

#include "engine/core/fields.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/items/unit_store.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {

namespace {

// Both allowances start full. With these numbers and no regeneration in between, 4 grants come at
// the full level, the next 8 one level lower, and later ones two lower.
constexpr RegeneratingCurrencyConfig PrimaryLimits{.InitialDeposit = 4, .RegenMax = 4, .RegenPerDay = 4};
constexpr RegeneratingCurrencyConfig SecondaryLimits{.InitialDeposit = 8, .RegenMax = 8, .RegenPerDay = 8};

}  // namespace

REGISTER_TYPE(FreeUnitOfferManager);

void FreeUnitOfferManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f("Frequency", _frequency)("FirstOfferDelay", _firstOfferDelay);
}

void FreeUnitOfferManager::OnCreated() {
    _primaryAllowance.emplace("free_unit_primary", PrimaryLimits);
    _secondaryAllowance.emplace("free_unit_secondary", SecondaryLimits);
    RemoteConfigFetcher::OverrideAmount("free_unit_frequency", this, _frequency);
}

void FreeUnitOfferManager::OnDestroy() {
    // The countdown runs on the game's root, so it would outlive this object and write to it after
    // its end.
    _cooldown.Stop();
    AGameModeBehaviour::OnDestroy();
}

void FreeUnitOfferManager::Initialize() {
    RunFreeUnitTimer(_firstOfferDelay);
    // A newly found level or a regenerated allowance can change the best level, so each of them
    // leads to a refresh.
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this, &FreeUnitOfferManager::ForceRefresh);
    _primaryAllowance->SignalOnRegenerated.Add(this, &FreeUnitOfferManager::ForceRefresh);
    _secondaryAllowance->SignalOnRegenerated.Add(this, &FreeUnitOfferManager::ForceRefresh);
}

void FreeUnitOfferManager::ResetState() {
    _cooldown.Stop();
    TavrinGame::EventAggregator()->Unregister<EventNewUnitLevelDiscovered>(this, &FreeUnitOfferManager::ForceRefresh);
    _primaryAllowance->SignalOnRegenerated.RemoveAll(this);
    _secondaryAllowance->SignalOnRegenerated.RemoveAll(this);
}

void FreeUnitOfferManager::SetIsFreeUnitReady(bool ready) {
    _isReady = ready;
    // Sent for false as well, with the level that would be offered. Listeners have to ask
    // IsOffering or IsFreeUnitReady before they treat it as available.
    SignalFreeUnitReady.Dispatch(GetBestAvailableFreeUnitLevel());
}

int FreeUnitOfferManager::GetBestAvailableFreeUnitLevel() const {
    if (!GetGameMode()) return NoLevel;
    int level = GetGameMode()->Economy()->FreeUnitLevel();
    // With a free level of 5: 5 while the primary allowance lasts, 4 while only the secondary
    // does, 3 when both are spent. With a free level of 2 and both spent the result is 0, which
    // becomes NoLevel.
    if (_primaryAllowance->GetCurrentValue() <= 0) level -= _secondaryAllowance->GetCurrentValue() > 0 ? 1 : 2;
    return level > 0 ? level : NoLevel;
}

void FreeUnitOfferManager::ForceRefresh() {
    if (IsFreeUnitReady()) {
        // An offer that is ready is only signalled again. A running countdown is left alone, as it
        // will signal by itself. If the countdown ended while no level could be offered, a new one
        // is started.
        SetIsFreeUnitReady(true);
    } else if (!_cooldown.IsRunning()) {
        RunFreeUnitTimer(_frequency);
    }
}

Ref<SlotController> FreeUnitOfferManager::GrantFreeUnit(int level, int boxQuality, Vec3 origin) {
    SetIsFreeUnitReady(false);
    RunFreeUnitTimer(_frequency);
    const Ref<SlotController> cell = GetGameMode()->UnitStore()->GrantFreeUnit(level, boxQuality, origin);
    // Only a unit that found a cell is reported, while the allowance is charged either way.
    if (cell) TavrinGame::Trigger(EventFreeUnitForVideo{.UnitLevel = level});
    ChargeAllowance(level);
    return cell;
}

void FreeUnitOfferManager::ChargeAllowance(int level) {
    const int levelsBelow = GetGameMode()->Economy()->FreeUnitLevel() - level;
    // With a free level of 5, a unit of level 5 charges the primary allowance, level 4 the
    // secondary, and level 3 neither.
    if (levelsBelow != 0 && levelsBelow != 1) return;
    RegeneratingCurrency& allowance = levelsBelow == 0 ? *_primaryAllowance : *_secondaryAllowance;
    allowance.SetCurrentValue(std::max<std::int64_t>(allowance.GetCurrentValue() - 1, 0));
}

// On the root, so that it goes on while another screen shows.
void FreeUnitOfferManager::RunFreeUnitTimer(float seconds) {
    // Two countdowns at once would both write the remaining share and each mark the offer as
    // ready.
    _cooldown.Stop();
    _cooldown = TavrinGame::Instance()->StartRoutine(CountDown(seconds));
}

Routine FreeUnitOfferManager::CountDown(float seconds) {
    // Unscaled time keeps the cooldown going when the game's time is slowed or paused. After 5 of
    // 20 seconds 0.75 remains. A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        _cooldownRemaining = 1 - elapsed / seconds;
        co_await NextFrame();
    }
    // The loop's last value is still above 0, and the display shows its tag only at 0.
    _cooldownRemaining = 0;
    SetIsFreeUnitReady(true);
}

}  // namespace game
