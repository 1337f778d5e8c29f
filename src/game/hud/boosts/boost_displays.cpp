/*
 * Ties a pair of factor labels and a particle effect to the current mode's earning area. Both
 * classes subscribe when a mode is linked, draw once straight away so as not to wait for the first
 * signal, and unsubscribe before the mode is unlinked. In a mode without an earning area they
 * subscribe to nothing.
 */
#include "game/hud/boosts/boost_displays.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "game/board/track/earning_area.h"
#include "game/model/economy/economy.h"

namespace game {

REGISTER_TYPE(UpgradesDisplayController);
REGISTER_TYPE(EarningsMultiplierParticlesActivator);

namespace {

// The label is written even while its holder is hidden. A factor of 1 hides the holder, while
// 1.004 shows it and reads x1.00.
void ShowFactor(double factor, const Ref<SceneObject>& holder, Text& label) {
    if (holder) holder->SetActive(factor > 1);
    label.SetText(fmt::format("x{:.2f}", factor));
}

}  // namespace

void UpgradesDisplayController::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("EarningsGO", _earningsGO).Required("EarningsDisplay", _earningsDisplay);
    f("SpeedGO", _speedGO).Required("SpeedDisplay", _speedDisplay);
}

void UpgradesDisplayController::OnGameModeLinked() {
    _area = GetGameMode()->EarningArea();
    // The update methods use the area unchecked, so without one nothing may be subscribed that
    // would call them.
    if (!_area) return;
    _economy = GetGameMode()->Economy().get();
    _economy->SignalOnUpdateEarnings.Add(this, &UpgradesDisplayController::UpdateEarnings);
    // The label multiplies the economy's factor by the timed one, so a change in either has to
    // redraw it.
    _area->EarningsMultiplier->SignalOnTimerStateChange.Add(this, &UpgradesDisplayController::UpdateEarnings);
    _area->OnSpeedMultiplierUpdated.Add(this, &UpgradesDisplayController::UpdateSpeed);
    _area->DoubleSpeed->SignalOnTimerStateChange.Add(this, &UpgradesDisplayController::UpdateSpeed);
    UpdateEarnings();
    UpdateSpeed();
}

// Works on the stored references, which are the objects that were subscribed to. The checks cover
// a mode that had no earning area.
void UpgradesDisplayController::OnGameModeWillUnlink() {
    if (_economy) _economy->SignalOnUpdateEarnings.RemoveAll(this);
    if (!_area) return;
    _area->EarningsMultiplier->SignalOnTimerStateChange.RemoveAll(this);
    _area->OnSpeedMultiplierUpdated.RemoveAll(this);
    _area->DoubleSpeed->SignalOnTimerStateChange.RemoveAll(this);
}

void UpgradesDisplayController::UpdateEarnings() {
    // An economy factor of 1.5 with a running multiplier of 2 reads x3.00.
    ShowFactor(_economy->EarningsMod() * _area->EarningsMultiplier->CurrentFactor(), _earningsGO, *_earningsDisplay);
}

void UpgradesDisplayController::UpdateSpeed() {
    ShowFactor(_area->GetCurrentSpeedFactor(), _speedGO, *_speedDisplay);
}

void EarningsMultiplierParticlesActivator::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("ParticleSystem", _particleSystem);
}

void EarningsMultiplierParticlesActivator::OnGameModeLinked() {
    const Ref<ABaseEarningArea> area = GetGameMode()->EarningArea();
    if (!area) return;
    _multiplier = area->EarningsMultiplier;
    _multiplier->SignalOnTimerStateChange.Add(this, &EarningsMultiplierParticlesActivator::Refresh);
    Refresh();
}

void EarningsMultiplierParticlesActivator::OnGameModeWillUnlink() {
    if (_multiplier) _multiplier->SignalOnTimerStateChange.RemoveAll(this);
    // OnShow can call Refresh while no mode is linked. A null multiplier then stops the particles
    // instead of following the old mode.
    _multiplier = nullptr;
}

void EarningsMultiplierParticlesActivator::Refresh() {
    if (_multiplier && _multiplier->State() == TimerState::Running) {
        _particleSystem->Play();
    } else {
        _particleSystem->Stop();
    }
}

}  // namespace game
