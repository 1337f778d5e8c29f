/*
 * Moves figures on legs round the track and matches their running animation to the area's speed
 * factor, which is read at the start and again at each earnings signal. Animals borrow a pooled
 * model that fits their skin. Puppets also play a ball each lap: every simulation step first
 * advances the lap, then turns the puppet by its position, then checks whether it is time to catch
 * or kick. The end of a lap plans the next kick.
 */
#include "game/board/track/runners_on_track.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/board/track/earning_area.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/views/unit_view.h"

namespace game {

REGISTER_TYPE(AnimalUnitOnTrack);
REGISTER_TYPE(PuppetOnTrack);

namespace {

// Shares of a puppet's lap. It runs out mirrored, and turns round where it catches the ball.
constexpr float CatchBallPos = 0.35f;
// Both bounds lie beyond CatchBallPos, so that there is a stretch in which the puppet runs with
// the ball.
constexpr float EarliestKickPos = 0.70f;
constexpr float LatestKickPos = 0.72f;
// The speed factor that the puppet's running clip is drawn for.
constexpr float PuppetClipSpeed = 1.25f;

}  // namespace

void ARunnerOnTrack::Initialize(GameMode& gameMode, const LapStart& start) {
    UnitOnTrack::Initialize(gameMode, start);
    _area = gameMode.EarningArea();
    // Comes after the base call, which applies the skin: an animal's animator is only found there,
    // and a speed set earlier would be lost.
    UpdateRunSpeed();
    _area->OnEarningsPerSecondChanged.Add(this, &ARunnerOnTrack::UpdateRunSpeed);
}

// Drops the subscription, so that a unit lying in the pool no longer reacts to the area and does
// not subscribe twice when it is used again.
void ARunnerOnTrack::OnDespawned() {
    UnitOnTrack::OnDespawned();
    if (_area) _area->OnEarningsPerSecondChanged.RemoveAll(this);
}

float ARunnerOnTrack::GetUnitSpeed(GameMode& gameMode, int level) const {
    return 2 * UnitOnTrack::GetUnitSpeed(gameMode, level);
}

void ARunnerOnTrack::UpdateRunSpeed() {
    SetRunSpeed(_area->GetCurrentSpeedFactor());
}

void AnimalUnitOnTrack::Describe(Fields& f) {
    ARunnerOnTrack::Describe(f);
    f.Required("TemplateParent", _templateParent)("RotationOffset", _rotationOffset);
}

// A reused unit can still hold the animal of its last skin, so that one goes back to the pool
// first. With a skin that is not an animal's or has no running template, both references stay null
// and SetRunSpeed does nothing.
void AnimalUnitOnTrack::ApplySkin(const AUnitSkinDefinition& skin) {
    ARunnerOnTrack::ApplySkin(skin);
    if (_animal) Pools::UnitsOnTrack().Despawn(*_animal);
    _animal = nullptr;
    _animalAnimator = nullptr;

    const auto* animalSkin = dynamic_cast<const AnimalSkinDefinition*>(&skin);
    if (!animalSkin || !animalSkin->TrackRunTemplate) return;

    _animal = Pools::UnitsOnTrack().Spawn(animalSkin->TrackRunTemplate, _templateParent);
    // The pooled animal gets the template's own local placement under _templateParent, whatever it
    // had before.
    const Transform& original = animalSkin->TrackRunTemplate->GetTransform();
    Transform& placed = _animal->GetTransform();
    placed.SetLocalPosition(original.LocalPosition());
    placed.SetLocalRotation(original.LocalRotation());
    placed.SetLocalScale(original.LocalScale());
    _animalAnimator = _animal->GetComponent<Animator>();
}

void AnimalUnitOnTrack::SetPositionBySample(const SplineSample& sample) {
    GetTransform().SetLocalPosition(sample.Location);
    // The offset is the right-hand factor, so it turns the model about its own axes before the
    // track's rotation is applied.
    GetTransform().SetLocalRotation(sample.Rotation * FromEuler(_rotationOffset));
}

void AnimalUnitOnTrack::SetRunSpeed(float speedFactor) {
    if (_animalAnimator) _animalAnimator->SetFloat("SpeedMultiplier", speedFactor);
}

void PuppetOnTrack::Describe(Fields& f) {
    ARunnerOnTrack::Describe(f);
    f.Required("PuppetAnimator", _puppetAnimator)("PuppetView", _puppetView)("LevelNumber", _levelNumber);
    f.Required("PuppetTransform", _puppetTransform).Required("BallTransform", _ballTransform);
}

void PuppetOnTrack::Initialize(GameMode& gameMode, const LapStart& start) {
    // Must precede the check below, because it clears both ball flags. A start of -0.2 then
    // becomes 0.8 with the flags set, and the puppet finishes that lap without a ball.
    PlanBallPlay();
    LapStart onLap = start;
    if (start.Position < 0) {
        _caughtBall = _kickedBall = true;
        onLap.Position += 1;
    }
    ARunnerOnTrack::Initialize(gameMode, onLap);

    // Clears what a reused puppet's animator may have kept from its last lap, such as a held ball
    // or a pending kick.
    _puppetAnimator->SetBool("Running", true);
    _puppetAnimator->SetBool("HasBall", false);
    _puppetAnimator->ResetTrigger("Kick");
}

void PuppetOnTrack::Simulate(float timeDelta) {
    ARunnerOnTrack::Simulate(timeDelta);
    SetFlipped(CurrentPosition() < CatchBallPos);
    if (!_kickedBall) PlayBall();
}

// Leaves out the base call: the view takes the skin, and the base picture is not touched.
void PuppetOnTrack::ApplySkin(const AUnitSkinDefinition& skin) {
    if (_puppetView) _puppetView->ApplySkin(skin, nullptr);
}

void PuppetOnTrack::SetRunSpeed(float speedFactor) {
    // A factor of 1.25 plays the clip at 1, and 2.5 plays it at 2.
    _puppetAnimator->SetFloat("RunSpeed", speedFactor / PuppetClipSpeed);
}

void PuppetOnTrack::OnRoundFinished() {
    ARunnerOnTrack::OnRoundFinished();
    PlanBallPlay();
}

void PuppetOnTrack::PlanBallPlay() {
    _kickBallPos = Random::Shared().Range(EarliestKickPos, LatestKickPos);
    _caughtBall = _kickedBall = false;
}

// Does one thing per call, so even a long step that passes both points catches now and kicks in
// the next step.
void PuppetOnTrack::PlayBall() {
    if (_caughtBall && CurrentPosition() >= _kickBallPos) {
        _puppetAnimator->SetBool("HasBall", false);
        _puppetAnimator->SetTrigger("Kick");
        ShootAtGoal();
        _kickedBall = true;
    } else if (!_caughtBall && CurrentPosition() >= CatchBallPos) {
        _puppetAnimator->SetBool("HasBall", true);
        _caughtBall = true;
    }
}

void PuppetOnTrack::ShootAtGoal() {
    Sound::Play(CurrentSounds().BallKick);
    SignalShootAtGoal.Dispatch(*this, _ballTransform->Position());
    SetStartBoostActive(false);
}

// The x scale is negated, not set, which keeps its size but makes _isFlipped the only record of
// the side. The early return is therefore essential: a repeated call with the same value would
// turn the puppet back.
void PuppetOnTrack::SetFlipped(bool flipped) {
    if (std::exchange(_isFlipped, flipped) == flipped) return;
    _puppetTransform->SetLocalScale(_puppetTransform->LocalScale() * Vec3(-1, 1, 1));
    if (_levelNumber) _levelNumber->SetLocalScale({flipped ? -1 : 1, 1, 1});
}

}  // namespace game
