/*
 * Moves a unit along its lap by elapsed time over lap time, and announces each finished lap to all
 * listeners through one shared signal. Initialize has to come first, because Simulate divides by
 * the lap time it sets. The start boost doubles the pace until the first lap ends or turbo is
 * switched on.
 */
#include "game/board/track/earning_unit.h"

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "engine/render/particle_system.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(EarningUnit);

void EarningUnit::Describe(Fields& f) {
    f("StartBoostParticles", _startBoostParticles);
}

void EarningUnit::Initialize(GameMode& gameMode, const LapStart& start) {
    static PerRun<std::uint64_t> lastRunNumber;
    _runNumber = ++*lastRunNumber;
    _level = start.Level;
    _secPerLoop = GetUnitSpeed(gameMode, start.Level);
    _currentPosition = start.Position;
    _isTurboActive = start.IsTurboTrailActive;
    SetStartBoostActive(!start.IsTurboTrailActive && !start.IsOnLoad);
    SetTurboVisualsActive(_isTurboActive || _isStartBoostActive);
    // A zero step moves nothing, but it lets an overriding Simulate react to the start position
    // straight away.
    Simulate(0);
}

float EarningUnit::GetUnitSpeed(GameMode& gameMode, int level) const {
    return gameMode.Economy()->GetUnitSpeed(level);
}

void EarningUnit::Simulate(float timeDelta) {
    _currentPosition += (_isStartBoostActive ? 2 * timeDelta : timeDelta) / _secPerLoop;
    // One long step can finish several laps, and each is announced: 0.9 plus 1.3 laps gives 2.2,
    // so two laps and 0.2 left over.
    while (_currentPosition > 1) {
        _currentPosition -= 1;
        OnRoundFinished();
    }
}

void EarningUnit::OnRoundFinished() {
    SetStartBoostActive(false);
    // Turbo itself stays as it was; the call works out the visuals again, now that the start boost
    // no longer keeps them on.
    SetTurboActive(_isTurboActive);
    OnFinishReachedByAnyUnit.Dispatch(*this);
}

void EarningUnit::SetTurboActive(bool active) {
    _isTurboActive = active;
    if (active) _isStartBoostActive = false;
    SetTurboVisualsActive(active || _isStartBoostActive);
}

void EarningUnit::SetStartBoostActive(bool active) {
    _isStartBoostActive = active;
    if (!_startBoostParticles) return;
    if (active) {
        _startBoostParticles->Play();
    } else {
        _startBoostParticles->Stop();
    }
}

}  // namespace game
