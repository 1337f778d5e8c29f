/*
 * Dresses a tank, ties its weapons and tracks to one TankState, and animates its shots. TankView
 * sets the state first, then the chassis, the tracks and the tower. A track view may bring in a
 * weapon, which registers on the state's signals and is unregistered before it is released.
 * PlayShootAnim passes a shot to the tower, to the listening weapons and to the body's recoil.
 * Belts roll apart from that, by a frame picked from the clock. Glows enter themselves in a shared
 * list, so that one tower can set them all off.
 */
#include "game/world/views/tank_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/methods.h"
#include "engine/core/per_run.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "framework/view/paint/paint_anim.h"
#include "game/model/definitions/referenced_float.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/tank_skin_definition.h"
#include "game/world/views/build/vehicle_build_animation.h"

namespace game {

REGISTER_TYPE(TankDetailsView);
REGISTER_TYPE(TankAttachmentView);
REGISTER_TYPE(FullAutoWeaponView);
REGISTER_TYPE(SingleShotWeaponView);
REGISTER_TYPE(TankTowerView);
REGISTER_TYPE(TankTracksView);
REGISTER_TYPE(TankView);
REGISTER_TYPE(ExplosionGlow);

namespace {

PerRun<std::vector<Ref<ExplosionGlow>>> AllGlows;

}  // namespace

void TankState::SetIsFiring(bool isFiring) {
    // Only a change is dispatched. The value is stored before that, so a listener that asks the
    // state gets the new one.
    if (_isFiring == isFiring) return;
    _isFiring = isFiring;
    SignalFiringStateChanged.Dispatch(isFiring);
}

void AWeaponAttachmentView::Describe(Fields& f) {
    TankAttachmentView::Describe(f);
    f("WeaponAnimator", _weaponAnimator);
}

void FullAutoWeaponView::Describe(Fields& f) {
    AWeaponAttachmentView::Describe(f);
    f("AnimatorParameter", _animatorParameter);
}

void FullAutoWeaponView::OnEnable() {
    TankAttachmentView::OnEnable();
    // Sends the remembered value again at each enabling, since no signal comes while the firing
    // goes on unchanged.
    SetFiring(_isFiring);
}

void FullAutoWeaponView::RegisterListeners(TankState* state) {
    if (state) state->SignalFiringStateChanged.Add(this, &FullAutoWeaponView::SetFiring);
    // The signal tells of changes only, so a weapon that joins a tank already firing has to read
    // the state once. Without a state it rests.
    SetFiring(state && state->IsFiring());
}

void FullAutoWeaponView::UnregisterListeners(TankState* state) {
    // Has to be given the state the weapon registered with, as the listener is looked for only
    // there.
    if (state) state->SignalFiringStateChanged.RemoveAll(this);
}

void FullAutoWeaponView::SetFiring(bool firing) {
    _isFiring = firing;
    if (_weaponAnimator) _weaponAnimator->SetBool(_animatorParameter, firing);
}

void SingleShotWeaponView::Describe(Fields& f) {
    AWeaponAttachmentView::Describe(f);
    f("AnimatorParameter", _animatorParameter);
}

void SingleShotWeaponView::RegisterListeners(TankState* state) {
    // A shot is over at once, so unlike the full-auto weapon this one has nothing to catch up on
    // when it joins.
    if (state) state->SignalShoot.Add(this, &SingleShotWeaponView::PlayShootAnim);
}

void SingleShotWeaponView::UnregisterListeners(TankState* state) {
    if (state) state->SignalShoot.RemoveAll(this);
}

void SingleShotWeaponView::PlayShootAnim() {
    if (_weaponAnimator) _weaponAnimator->SetTrigger(_animatorParameter);
}

void TankTowerView::Describe(Fields& f) {
    AMultiColorableView::Describe(f);
    f("ShootSound", ShootSound);
}

void TankTowerView::DescribeMethods(Methods& m) {
    AMultiColorableView::DescribeMethods(m);
    m("TriggerNuclearExplosion", this, &TankTowerView::TriggerNuclearExplosion);
}

void TankTowerView::PlayShootAnim() {
    // Looks on the tower's own object; a tower without an animator stays still.
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger("Shoot");
}

void TankTowerView::TriggerNuclearExplosion() {
    // Reaches the glows of the whole list, not just those near this tower.
    ExplosionGlow::TriggerAllExplosions();
}

void TankTracksView::Describe(Fields& f) {
    AColorableView::Describe(f);
    f("BeltOrWheels", _beltOrWheels)("Fender", _fender)("FenderPaint", _fenderPaint);
    f("AttachmentParent", _attachmentParent)("IsRightSide", _isRightSide)("TanksSpeed", _tanksSpeed);
    f("SpinInterval", _spinInterval)("SpinSprites", _templateSpinSprites)("Spinning", _spinning);
}

void TankTracksView::Awake() {
    AColorableView::Awake();
    // The template's pictures are rolled until a skin brings its own.
    _spinSprites = _templateSpinSprites;
}

void TankTracksView::RemoveAttachment(TankState* state) {
    if (!_attachment) return;
    // Must come before the release below, or the instance would go on answering this tank's
    // signals after it has left.
    if (const auto weapon = _attachment.As<AWeaponAttachmentView>()) weapon->UnregisterListeners(state);
    Ref<TankAttachmentView> none;
    // A null template releases the instance and puts nothing in its place.
    SetTemplateInstance(_attachment, none, _attachmentParent);
}

void TankTracksView::ApplySkin(TankState* state, const TankTracksSkin* tracksSkin, const TankSkinDefinition& tankSkin,
                               const Ref<PaintAnim>& parentPaintAnim) {
    // Runs for any skin, even one without tracks, so the old weapon leaves the state in either
    // case.
    RemoveAttachment(state);
    const TankTracksDefinition* tracks = tracksSkin ? tracksSkin->Tracks.get() : nullptr;
    if (!tracks) {
        Apply(_beltOrWheels, nullptr);
        Apply(_fender, nullptr);
        Apply(_fenderPaint, nullptr);
    } else {
        const std::shared_ptr<Sprite>& side = tracks->SideSprite(_isRightSide);
        // The other side's rolling picture is used only on the right, and only if the still one
        // exists too. Otherwise both sides roll AnimRollingSprite.
        const bool otherSide = _isRightSide && tracks->OtherSideSprite;
        const std::shared_ptr<Sprite>& rolling = otherSide && tracks->AnimRollingSpriteOtherSide
                                                     ? tracks->AnimRollingSpriteOtherSide
                                                     : tracks->AnimRollingSprite;
        // Tracks without a second picture roll the template's pair, never that of the tank shown before.
        _spinSprites = tracks->AnimRollingSprite ? std::vector{side, rolling} : _templateSpinSprites;
        Apply(_beltOrWheels, side);
        const std::shared_ptr<Sprite> fender =
            tracksSkin->Fender ? tracksSkin->Fender->SideSprite(_isRightSide) : nullptr;
        Apply(_fender, fender);
        Apply(_fenderPaint, fender,
              tracksSkin->UseFenderMaterial ? tracksSkin->FenderMaterial : tankSkin.ChassisMaterial);
        if (tracksSkin->CarriesAttachment(_isRightSide)) {
            SetTemplateInstance(_attachment, tracksSkin->AttachmentTemplate, _attachmentParent);
            if (_attachment) {
                _attachment->ApplySkin(tracksSkin->AttachmentSkin, tankSkin.ChassisMaterial, parentPaintAnim);
                // Comes after the instance is in place, and lets a full-auto weapon pick up the
                // current firing state at once.
                if (const auto weapon = _attachment.As<AWeaponAttachmentView>()) weapon->RegisterListeners(state);
            }
        }
    }
    _spinning = state && state->IsFiring();
    // The still picture has just been put back, so the remembered frame is out of date. Left as it
    // was, it could match the next frame and keep Update from drawing it.
    _shownFrame = nullptr;
}

std::shared_ptr<Sprite> TankTracksView::BeltFrameAt(double seconds) const {
    const float speed = _tanksSpeed ? _tanksSpeed->Value() : 0;
    // Null means that the belt does not roll. Speed and interval both end up in a divisor below,
    // so neither may be zero; a missing speed counts as zero.
    if (_spinSprites.empty() || !_spinning || speed == 0 || _spinInterval == 0) return nullptr;
    // One frame lasts the interval divided by the speed. An interval of 0.2 at speed 2 gives 0.1
    // seconds, so 0.35 seconds falls in frame 3, which is the second of two pictures.
    const double frames = std::floor(seconds / (static_cast<double>(_spinInterval) / speed));
    const auto count = static_cast<std::int64_t>(_spinSprites.size());
    // A negative speed counts backwards, and % keeps the sign. With two pictures, frame -3 gives
    // -1, and adding 2 makes it 1, a valid index.
    const std::int64_t frame = ((static_cast<std::int64_t>(frames) % count) + count) % count;
    return _spinSprites[static_cast<std::size_t>(frame)];
}

void TankTracksView::Update() {
    // The frame follows from the clock alone, so belts of equal speed, interval and picture count
    // stay in step without a counter.
    const std::shared_ptr<Sprite> frame = BeltFrameAt(Time::Scaled());
    // The sprite is set only when the frame changes. When the rolling stops, the last frame stays
    // on.
    if (!frame || frame == _shownFrame || !_beltOrWheels) return;
    _beltOrWheels->SetSprite(frame);
    _shownFrame = frame;
}

void TankView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("BuildAnimatonPreset", BuildAnimationPreset);
    f("Chassis", _chassis)("ChassisPaint", _chassisPaint)("ChassisPaintAnim", _chassisPaintAnim);
    f("FrontBumper", _frontBumper)("FrontBumperPaint", _frontBumperPaint);
    f("Exhaust", _exhaust)("ExhaustPaint", _exhaustPaint)("TowerParent", _towerParent)("Details", _details);
    f("TracksFrontLeft", _tracksFrontLeft)("TracksFrontRight", _tracksFrontRight);
    f("TracksMiddleLeft", _tracksMiddleLeft)("TracksMiddleRight", _tracksMiddleRight);
    f("TracksBackLeft", _tracksBackLeft)("TracksBackRight", _tracksBackRight);
    _spray.DescribeIn(f);
}

void TankView::DescribeMethods(Methods& m) {
    AUnitView::DescribeMethods(m);
    m("SetSprayActive", this, &TankView::SetSprayActive);
    m("StartSprayParticles", this, &TankView::StartSprayParticles);
    m("StopSprayParticles", this, &TankView::StopSprayParticles);
}

const std::vector<Ref<TankTracksView>> TankView::TracksViews() const {
    // Entries may be empty where the template leaves a track out, so callers have to check each
    // one.
    return {_tracksFrontLeft,   _tracksFrontRight, _tracksMiddleLeft,
            _tracksMiddleRight, _tracksBackLeft,   _tracksBackRight};
}

void TankView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    // Shown through the general interface, a tank is not firing.
    if (const auto* tank = dynamic_cast<const TankSkinDefinition*>(&skin)) ApplySkin(*tank, false);
}

void TankView::ApplySkin(const TankSkinDefinition& skin, bool isFiring) {
    // Must come first: the tracks read the state for their spinning, and new weapons read it as
    // they register. Weapons of the skin before are still listening here and hear the change too.
    _state.SetIsFiring(isFiring);
    const UnitMaterial& chassis = skin.ChassisMaterial;
    Apply(_chassisPaint, chassis);
    const auto part = [&](const Ref<Image>& base, const Ref<Image>& paint, const TankPartDefinition* definition,
                          const UnitMaterial& material) {
        // Base and paint share one picture, and a missing part gives null to both.
        const std::shared_ptr<Sprite> sprite = definition ? definition->MainSprite : nullptr;
        Apply(base, sprite);
        Apply(paint, sprite, material);
    };
    part(_frontBumper, _frontBumperPaint, skin.Bumper.get(), skin.UseBumperMaterial ? skin.BumperMaterial : chassis);
    part(_exhaust, _exhaustPaint, skin.Exhaust.get(), skin.UseExhaustMaterial ? skin.ExhaustMaterial : chassis);

    const std::pair<Ref<TankTracksView>, const TankTracksSkin*> tracks[] = {
        {_tracksFrontLeft, &skin.TracksFront},   {_tracksFrontRight, &skin.TracksFront},
        {_tracksMiddleLeft, &skin.TracksMiddle}, {_tracksMiddleRight, &skin.TracksMiddle},
        {_tracksBackLeft, &skin.TracksRear},     {_tracksBackRight, &skin.TracksRear}};
    for (const auto& [view, tracksSkin] : tracks) {
        // Left and right of an axle share one skin; each view knows its own side.
        if (view) view->ApplySkin(&_state, tracksSkin, skin, _chassisPaintAnim);
    }

    // The tower may be another instance after this, so it is painted only afterwards.
    SetTemplateInstance(_tower, skin.TowerTemplate, _towerParent);
    if (_tower) _tower->ApplySkin(skin.TowerSkin, chassis, _chassisPaintAnim);
    if (_details) _details->ApplySkin(skin.DetailColors, chassis, _chassisPaintAnim);
    _spray.Tint(chassis.Color);
}

void TankView::PlayShootAnim() {
    if (_tower) _tower->PlayShootAnim();
    _state.SignalShoot.Dispatch();
    Transform& transform = GetTransform();
    // Under rapid fire the recoils pile up on one transform. Past the limit the tower and weapons
    // still answer, but the body takes no further punch.
    if (CountTweens(transform) > MaxTweensForPunch) return;
    // The delay holds the recoil back until the tower has wound up.
    TweenSequence(transform).Append(
        TweenPunchLocalPosition(transform, PunchDirection() * PunchAmplitude, PunchDuration, 1, 1)
            .SetDelay(TankTowerView::ShootWindupDuration));
}

void TankView::OnSpawned() {
    // Tweens go first, since one still running would write over the position. The reset is needed
    // because a punch cut short leaves the tank off its place.
    KillTweens(GetTransform());
    GetTransform().SetLocalPosition(Vec3(0));
}

void TankView::SkipAllAnimations() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetTrigger("SkipAllAnims");
        // With no preset, or one of another kind, there are no further bools to set.
        if (const auto* preset = dynamic_cast<const AVehicleBuildAnimation*>(BuildAnimationPreset.get())) {
            for (const std::string& name : preset->AnimatorBools()) animator->SetBool(name, true);
        }
        animator->SetBool("Paint", true);
        // The trigger and bools are acted on only when the animator runs, so it is moved on by
        // hand, and disabled after that to hold the pose it reached.
        animator->Advance(1.0f);
        animator->SetEnabled(false);
    }
    // Comes after the animator has been moved on, as its clip can switch the can on.
    SetSprayActive(false);
}

void TankView::SetSprayActive(bool active) {
    _spray.SetActive(active);
}

void TankView::StartSprayParticles() {
    _spray.StartParticles();
}

void TankView::StopSprayParticles() {
    _spray.StopParticles();
}

void ExplosionGlow::Describe(Fields& f) {
    f("Animator", _animator)("Parameter", _parameter)("ExplosionAudio", _explosionAudio);
}

void ExplosionGlow::OnCreated() {
    AllGlows->push_back(this);
}

void ExplosionGlow::OnDestroy() {
    // Clears out dead references along with this glow.
    std::erase_if(*AllGlows, [this](const Ref<ExplosionGlow>& glow) { return !glow || glow.Get() == this; });
}

std::size_t ExplosionGlow::LiveCount() {
    // Counts without removing, so dead references may stay in the list but are not included.
    return static_cast<std::size_t>(std::ranges::count_if(*AllGlows, [](const auto& glow) { return bool(glow); }));
}

void ExplosionGlow::TriggerAllExplosions() {
    std::erase_if(*AllGlows, [](const Ref<ExplosionGlow>& glow) { return !glow; });
    // With no glow there is no sound either, and front() below needs at least one.
    if (AllGlows->empty()) return;
    // Walks a copy, so that glows created or destroyed on the way cannot upset the loop, and
    // checks each one again before use.
    const std::vector<Ref<ExplosionGlow>> glows = *AllGlows;
    for (const Ref<ExplosionGlow>& glow : glows) {
        if (glow) glow->TriggerExplosion();
    }
    // One sound serves them all: three glows play three animations, but only the clip of the first
    // is heard.
    Sound::Play(glows.front()->_explosionAudio);
}

void ExplosionGlow::TriggerExplosion() {
    if (_animator) _animator->SetTrigger(_parameter);
}

}  // namespace game
