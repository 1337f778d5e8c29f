#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "framework/core/utilities/state_machine.h"
#include "game/prelude.h"

namespace game {

class EarningRecipe;
class SlotUnitController;

// A stage of a recipe's cycle. It ignores whatever it does not override.
class EarningRecipeState : public AState<EarningRecipe> {
public:
    using AState::AState;

    void OnStateEnter() override {}
    void OnStateExit() override {}
    virtual void Tick(float) {}
    virtual void OnEarningStateChanged(bool) {}
    virtual void OnTrackUnitDespawned() {}
};

// The cycle of one board unit in the kitchen: prepare a dish, send it along the conveyor, wait until it has arrived,
// and begin again for as long as the unit is out.
class EarningRecipe : public Tracked, public IStateMachine<EarningRecipeState> {
    class Inactive : public EarningRecipeState {
    public:
        using EarningRecipeState::EarningRecipeState;
        void OnEarningStateChanged(bool isEarning) override;
    };

    class Preparing : public EarningRecipeState {
    public:
        using EarningRecipeState::EarningRecipeState;
        void OnStateEnter() override;
        void OnStateExit() override { StateMachine.SetPreparing(false); }
        void Tick(float timeStep) override;
        void OnEarningStateChanged(bool isEarning) override;

    private:
        float _timer = 0;
    };

    // Begins when the dish is ready, and so includes its wait for a place on the conveyor.
    class OnTrack : public EarningRecipeState {
    public:
        using EarningRecipeState::EarningRecipeState;
        void OnStateEnter() override { StateMachine._enqueueSpawnAction(StateMachine); }
        void OnTrackUnitDespawned() override;
    };

public:
    static constexpr float PrepDuration = 1;

    static inline PerRunSignal<EarningRecipe&, bool> SignalPreparingStateChanged;
    Signal<> SignalTrackUnitDespawned;

    // It starts inactive, and keeps these earnings whatever is upgraded later.
    EarningRecipe(SlotUnitController& slotUnit, double earningsPerSec, Callback<void(EarningRecipe&)> enqueueSpawn);

    // Empty after Clear.
    const Ref<SlotUnitController>& SlotUnit() const { return _slotUnit; }
    double EarningsPerSec() const { return _earningsPerSec; }
    bool IsActive() const { return _currentState != &InactiveState; }
    bool IsPreparing() const { return _isPreparing; }

    // Switched off, a dish that is being prepared is dropped, and one on the conveyor still arrives.
    bool IsEarning() const { return _isEarning; }
    void SetEarning(bool isEarning);

    void Tick(float timeStep) { _currentState->Tick(timeStep); }
    void GoToState(EarningRecipeState& state) override;
    void OnTrackUnitDespawned();
    // The board unit is gone.
    void Clear();

    Inactive InactiveState{*this};
    Preparing PreparingState{*this};
    OnTrack OnTrackState{*this};

private:
    void SetPreparing(bool isPreparing);

    Ref<SlotUnitController> _slotUnit;
    double _earningsPerSec;
    Callback<void(EarningRecipe&)> _enqueueSpawnAction;
    EarningRecipeState* _currentState = &InactiveState;
    bool _isPreparing = false;
    bool _isEarning = false;
};

}  // namespace game
