/*
 * Works out the miner's pace and working flag from events in the linked game mode. Actions push
 * the current speed up to a cap, and each update lets it drift back to the base speed, while the
 * area's speed-up is kept apart as a multiplier. The product goes to the animator on each update.
 */
#include "game/world/scenery/dwarf_miner.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/earning_area.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(DwarfMiner);

namespace {

constexpr float LowestHitPitch = 0.8f;
constexpr float HighestHitPitch = 1.2f;

}  // namespace

void DwarfMiner::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f("Animator", _animator)("RocksParticleSystem", _rocksParticleSystem);
    f("BaseSpeed", BaseSpeed)("SpeedIncrementOnAction", SpeedIncrementOnAction)("MaxSpeed", MaxSpeed);
    f("SpeedDecrementPerSecond", SpeedDecrementPerSecond)("ParticlesPerHit", ParticlesPerHit);
}

void DwarfMiner::DescribeMethods(Methods& m) {
    // The animation clip calls the method by this name, so the two have to change together.
    m("EmitRockParticles", this, &DwarfMiner::EmitRockParticles);
}

void DwarfMiner::OnGameModeLinked() {
    GameMode& mode = *GetGameMode();
    _area = mode.EarningArea();
    if (_area) _area->OnEarningsPerSecondChanged.Add(this, &DwarfMiner::OnEarningsPerSecondChanged);
    // The area, the board and the store are each optional, and unlinking repeats the same checks.
    if (const auto board = mode.SlotInteractionManager()) {
        board->SignalOnMergeUnits.Add(this, [this](int) { AddPickaxeHitSpeed(); });
    }
    if (const auto store = mode.UnitStore()) {
        store->OnUnitPurchased.Add(this, [this](int, int, const CurrencyAmount&) { AddPickaxeHitSpeed(); });
        store->OnFreeUnitGranted.Add(this, [this](int, int) { AddPickaxeHitSpeed(); });
    }
    UnitBoxController::OpenSignal.Add(this, [this](UnitBoxController&, bool) { AddPickaxeHitSpeed(); });
    // Takes over the state the area is already in, since the signal tells only of later changes.
    OnEarningsPerSecondChanged();
}

void DwarfMiner::OnGameModeWillUnlink() {
    if (_area) _area->OnEarningsPerSecondChanged.RemoveAll(this);
    if (const auto board = GetGameMode()->SlotInteractionManager()) board->SignalOnMergeUnits.RemoveAll(this);
    if (const auto store = GetGameMode()->UnitStore()) {
        store->OnUnitPurchased.RemoveAll(this);
        store->OnFreeUnitGranted.RemoveAll(this);
    }
    UnitBoxController::OpenSignal.RemoveAll(this);
    _area = nullptr;
}

void DwarfMiner::AddPickaxeHitSpeed() {
    // The step ends at the cap: with the defaults, 0.95 goes to 1 and not to 1.07.
    _currentSpeed = MoveTowards(_currentSpeed, MaxSpeed, SpeedIncrementOnAction);
}

void DwarfMiner::OnEarningsPerSecondChanged() {
    if (!_area) return;
    // This comes before the early return, so the multiplier is refreshed even if the working flag
    // stays the same.
    _currentSpeedMultiplier = _area->DoubleSpeed->IsActive() ? _area->DoubleSpeed->MultiplierValue() : 1;
    const bool working = _area->GetNumberOfUnitsOnRoad() > 0;
    if (working == _isWorking) return;
    _isWorking = working;
    if (_animator) _animator->SetBool("IsWorking", working);
}

void DwarfMiner::Update() {
    if (_animator) _animator->SetFloat("SpeedMultiplier", Pace());
    // With the defaults, the 0.12 gained by one action fades in a second, and the way from 1 down
    // to 0.5 takes a little over four.
    _currentSpeed = MoveTowards(_currentSpeed, BaseSpeed, Time::Delta() * SpeedDecrementPerSecond);
}

void DwarfMiner::EmitRockParticles() {
    if (_rocksParticleSystem) _rocksParticleSystem->Emit(ParticlesPerHit);
    // The clip may strike while no mode is linked. The rocks still fly then, but the sound has to
    // come from the mode's skin.
    if (!GetGameMode()) return;
    const SoundClipPtr& hit = GetGameMode()->GameModeSkin()->SoundModel->PickaxeHit;
    if (hit) Sound::Play(hit, {.Pitch = Random::Shared().Range(LowestHitPitch, HighestHitPitch)});
}

}  // namespace game
