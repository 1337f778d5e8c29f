/*
 * Places track units along a spline and dresses them for their level. Each step, the base class
 * advances the lap, and the resulting share of a lap becomes a distance on the spline, whose
 * sample sets position and rotation. Vehicles add particles, skid marks and flames, and pick their
 * flames by whether nitro is running. Subclasses change the looks and the steering through virtual
 * hooks.
 */
#include "game/board/track/unit_on_track.h"

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/board/track/earning_area.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(UnitOnTrack);
REGISTER_TYPE(CarUnitOnTrack);
REGISTER_TYPE(TruckUnitOnTrack);

void UnitOnTrack::Describe(Fields& f) {
    EarningUnit::Describe(f);
    f("Image", _image)("TurboTrail", _turboTrail);
}

void UnitOnTrack::Initialize(GameMode& gameMode, const LapStart& start) {
    const auto skin = gameMode.GameModeSkin()->GetUnitSkinByLevel(start.Level);
    // Virtual, so a subclass dresses itself here, before the base class is initialized.
    ApplySkin(*skin);
    if (_turboTrail) {
        const Color color = skin->GetTurboTrailColor().WithA(1);
        // Equal keys at both ends give the trail one colour along its whole length; the skin's
        // alpha is replaced by 1.
        _turboTrail->ColorGradient.Keys = {{0, color}, {1, color}};
    }
    EarningUnit::Initialize(gameMode, start);
}

void UnitOnTrack::Simulate(float timeDelta) {
    EarningUnit::Simulate(timeDelta);
    // Needs SetTrack first. On a track of length 800, position 0.25 samples at distance 200.
    SetPositionBySample(_track->SampleAtDistance(CurrentPosition() * _track->Length()));
}

void UnitOnTrack::OnSpawned() {
    if (_turboTrail) _turboTrail->SetEnabled(true);
}

// Switches the whole trail off while the unit is out of use. Whether an enabled trail grows is
// decided apart from this, by SetTurboVisualsActive.
void UnitOnTrack::OnDespawned() {
    if (_turboTrail) _turboTrail->SetEnabled(false);
}

std::shared_ptr<Sprite> UnitOnTrack::GetSprite() const {
    return _image ? _image->GetSprite() : nullptr;
}

void UnitOnTrack::ApplySkin(const AUnitSkinDefinition& skin) {
    if (_image) _image->SetSprite(skin.SpriteTop());
}

void UnitOnTrack::SetPositionBySample(const SplineSample& sample) {
    GetTransform().SetLocalPosition(sample.Location);
    GetTransform().SetLocalRotation(Quat());
}

void UnitOnTrack::SetTurboVisualsActive(bool active) {
    if (_turboTrail) _turboTrail->Emitting = active;
}

void CarUnitOnTrack::Describe(Fields& f) {
    UnitOnTrack::Describe(f);
    f("Particles", _particles)("SkidMarkTrail", _skidMarkTrail);
    f("TurboFlames", _turboFlames)("NitroFlames", _nitroFlames);
}

void CarUnitOnTrack::OnSpawned() {
    UnitOnTrack::OnSpawned();
    if (_particles) _particles->Play();
}

void CarUnitOnTrack::OnDespawned() {
    UnitOnTrack::OnDespawned();
    if (_particles) _particles->Stop();
}

void CarUnitOnTrack::SetPositionBySample(const SplineSample& sample) {
    GetTransform().SetLocalPosition(sample.Location);
    GetTransform().SetLocalRotation(sample.Rotation * FromEuler(FaceAlongTrack));
}

void CarUnitOnTrack::SetTurboVisualsActive(bool active) {
    UnitOnTrack::SetTurboVisualsActive(active);
    // Skid marks and the turbo trail take turns: one stops emitting when the other starts.
    if (_skidMarkTrail) _skidMarkTrail->Emitting = !active;

    const Ref<ABaseEarningArea> area = GetComponentInParent<ABaseEarningArea>();
    // Without a nitro flame object this stays false, so such a vehicle shows its turbo flames
    // during nitro too. Nitro is looked up only in this call, and at most one kind of flame is
    // lit.
    const bool nitro = _nitroFlames && area && area->DoubleSpeed->IsNitroActive();
    if (_turboFlames) _turboFlames->SetActive(active && !nitro);
    if (_nitroFlames) _nitroFlames->SetActive(active && nitro);
}

float TruckUnitOnTrack::GetUnitSpeed(GameMode& gameMode, int level) const {
    // The qualified call gets the inherited value; an unqualified one would call this method again
    // without end.
    return 2 * CarUnitOnTrack::GetUnitSpeed(gameMode, level);
}

}  // namespace game
