#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/prelude.h"

namespace game {

class SlotUnitController;

// The cycle of one board unit in the kitchen: prepare a dish, send it along the conveyor, wait until it has arrived,
// and begin again for as long as the unit is out.
class EarningRecipe : public Tracked {
public:
    // OnTrack begins when the dish is ready, and so includes its wait for a place on the conveyor.
    enum class State { Inactive, Preparing, OnTrack };
    static constexpr float PrepDuration = 1;

    static inline Signal<EarningRecipe&, bool> SignalPreparingStateChanged;
    Signal<> SignalTrackUnitDespawned;

    // It starts inactive, and keeps these earnings whatever is upgraded later.
    EarningRecipe(SlotUnitController& slotUnit, double earningsPerSec, Callback<void(EarningRecipe&)> enqueueSpawn);

    // Empty after Clear.
    const Ref<SlotUnitController>& SlotUnit() const { return _slotUnit; }
    double EarningsPerSec() const { return _earningsPerSec; }
    bool IsActive() const { return _currentState != State::Inactive; }
    bool IsPreparing() const { return _currentState == State::Preparing; }

    // Switched off, a dish that is being prepared is dropped, and one on the conveyor still arrives.
    bool IsEarning() const { return _isEarning; }
    void SetEarning(bool isEarning);

    void Tick(float timeStep);
    void GoToState(State state);
    void OnTrackUnitDespawned();
    // The board unit is gone.
    void Clear();

private:
    Ref<SlotUnitController> _slotUnit;
    double _earningsPerSec;
    Callback<void(EarningRecipe&)> _enqueueSpawnAction;
    State _currentState = State::Inactive;
    float _timer = 0;
    bool _isEarning = false;
};

}  // namespace game
