#include "game/board/track/food/earning_recipe.h"

#include <utility>

#include "game/board/items/slot_unit_controller.h"

namespace game {

EarningRecipe::EarningRecipe(SlotUnitController& slotUnit, double earningsPerSec,
                             Callback<void(EarningRecipe&)> enqueueSpawn)
    : _slotUnit(&slotUnit), _earningsPerSec(earningsPerSec), _enqueueSpawnAction(std::move(enqueueSpawn)) {
    slotUnit.SignalOnDespawned.Add(this, &EarningRecipe::Clear);
}

void EarningRecipe::SetEarning(bool isEarning) {
    _isEarning = isEarning;
    if (isEarning && !IsActive()) GoToState(State::Preparing);
    if (!isEarning && IsPreparing()) GoToState(State::Inactive);
}

void EarningRecipe::Tick(float timeStep) {
    if (!IsPreparing()) return;
    _timer -= timeStep;
    if (_timer <= 0) GoToState(State::OnTrack);
}

void EarningRecipe::GoToState(State state) {
    const bool wasPreparing = IsPreparing();
    _currentState = state;
    _timer = PrepDuration;
    if (IsPreparing() != wasPreparing) SignalPreparingStateChanged.Dispatch(*this, IsPreparing());
    if (state == State::OnTrack) _enqueueSpawnAction(*this);
}

void EarningRecipe::OnTrackUnitDespawned() {
    if (_currentState == State::OnTrack) GoToState(_isEarning ? State::Preparing : State::Inactive);
    SignalTrackUnitDespawned.Dispatch();
}

void EarningRecipe::Clear() {
    _slotUnit = nullptr;
    _isEarning = false;
    GoToState(State::Inactive);
}

}  // namespace game
