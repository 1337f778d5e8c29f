/*
 * Takes a recipe round its cycle of inactive, preparing and on track. Switching, ticking and the
 * arrival of a dish are handed to the current state, which chooses the next one through GoToState;
 * entering the on-track state asks the area to queue a dish.
 */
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
    _currentState->OnEarningStateChanged(isEarning);
}

void EarningRecipe::SetPreparing(bool isPreparing) {
    _isPreparing = isPreparing;
    SignalPreparingStateChanged.Dispatch(*this, isPreparing);
}

void EarningRecipe::GoToState(EarningRecipeState& state) {
    _currentState->OnStateExit();
    // The new state is current before it is entered, so whatever its entry calls already sees it
    // in IsActive.
    _currentState = &state;
    state.OnStateEnter();
}

void EarningRecipe::OnTrackUnitDespawned() {
    _currentState->OnTrackUnitDespawned();
    SignalTrackUnitDespawned.Dispatch();
}

// Works from any state, even with a dish on the belt. Leaving the preparing state still announces
// that preparation has ended.
void EarningRecipe::Clear() {
    _slotUnit = nullptr;
    _isEarning = false;
    GoToState(InactiveState);
}

void EarningRecipe::Inactive::OnEarningStateChanged(bool isEarning) {
    if (isEarning) StateMachine.GoToState(StateMachine.PreparingState);
}

void EarningRecipe::Preparing::OnStateEnter() {
    _timer = PrepDuration;
    StateMachine.SetPreparing(true);
}

void EarningRecipe::Preparing::Tick(float timeStep) {
    _timer -= timeStep;
    // Time left over is dropped: with steps of 0.4 the third one ends the preparation, and its
    // extra 0.2 seconds are not passed on.
    if (_timer <= 0) StateMachine.GoToState(StateMachine.OnTrackState);
}

void EarningRecipe::Preparing::OnEarningStateChanged(bool isEarning) {
    if (!isEarning) StateMachine.GoToState(StateMachine.InactiveState);
}

void EarningRecipe::OnTrack::OnTrackUnitDespawned() {
    if (StateMachine.IsEarning()) {
        StateMachine.GoToState(StateMachine.PreparingState);
    } else {
        StateMachine.GoToState(StateMachine.InactiveState);
    }
}

}  // namespace game
