#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/pool.h"
#include "game/model/wallet/currency_amount.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameMode;

// How a unit joins the track.
struct LapStart {
    int Level = 1;
    // The share of a lap that is behind it.
    float Position = 0.5f;
    bool IsTurboTrailActive = false;
    // It is being restored with a saved board, rather than sent by the player.
    bool IsOnLoad = false;
};

// The laps of one board unit that is out earning, without any picture. The earning area steps it, and pays each lap
// that it announces.
class EarningUnit : public Component, public IPoolable {
public:
    static inline PerRunSignal<EarningUnit&> OnFinishReachedByAnyUnit;
    // Raised by the area, with what it has paid.
    Signal<const CurrencyAmount&> OnFinishReachedByThisUnit;

    void Describe(Fields& f) override;

    // A unit that the player has sent runs its first lap at double speed, unless the speed-up is running.
    virtual void Initialize(GameMode& gameMode, const LapStart& start);
    virtual void Simulate(float timeDelta);
    virtual void SetTurboActive(bool active);

    void OnSpawned() override {}
    void OnDespawned() override {}

    // Changes with every Initialize, so that one who remembers a run can tell whether a pooled unit is still on it.
    std::uint64_t RunNumber() const { return _runNumber; }
    int Level() const { return _level; }
    float SecPerLoop() const { return _secPerLoop; }
    // Along the lap, from 0 to 1.
    float CurrentPosition() const { return _currentPosition; }
    bool IsTurboActive() const { return _isTurboActive; }
    bool IsStartBoostActive() const { return _isStartBoostActive; }

protected:
    // The seconds that a lap takes.
    virtual float GetUnitSpeed(GameMode& gameMode, int level) const;
    virtual void OnRoundFinished();
    virtual void SetTurboVisualsActive(bool /*active*/) {}
    void SetStartBoostActive(bool active);

private:
    Ref<ParticleSystem> _startBoostParticles;

    std::uint64_t _runNumber = 0;
    int _level = 0;
    float _secPerLoop = 0;
    float _currentPosition = 0.5f;
    bool _isTurboActive = false;
    bool _isStartBoostActive = false;
};

}  // namespace game
