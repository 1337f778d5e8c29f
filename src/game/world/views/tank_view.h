#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "game/world/views/multi_colorable_view.h"
#include "game/world/views/spray_can.h"
#include "game/world/views/unit_view.h"

namespace engine {
class Animator;
class SoundClip;
}  // namespace engine

namespace game {

class AReferencedFloat;
class TankSkinDefinition;
struct TankTracksSkin;

// What a tank's weapons follow: whether it is firing, and each shot.
class TankState {
public:
    bool IsFiring() const { return _isFiring; }
    // Tells the listeners only of a change.
    void SetIsFiring(bool isFiring);

    Signal<> SignalShoot;
    Signal<bool> SignalFiringStateChanged;

private:
    bool _isFiring = false;
};

class TankDetailsView : public AMultiColorableView {};

// Something that a pair of tracks carries.
class TankAttachmentView : public AMultiColorableView {};

// A weapon on the tracks, which plays its clip on the tank's state.
class AWeaponAttachmentView : public TankAttachmentView {
public:
    void Describe(Fields& f) override;

    virtual void RegisterListeners(TankState* state) = 0;
    virtual void UnregisterListeners(TankState* state) = 0;

protected:
    Ref<Animator> _weaponAnimator;
};

// Fires for as long as the tank does.
class FullAutoWeaponView : public AWeaponAttachmentView {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;

    void RegisterListeners(TankState* state) override;
    void UnregisterListeners(TankState* state) override;
    void SetFiring(bool firing);
    bool IsFiring() const { return _isFiring; }

private:
    std::string _animatorParameter = "IsFiring";
    bool _isFiring = false;
};

// Fires once with each shot of the tank.
class SingleShotWeaponView : public AWeaponAttachmentView {
public:
    void Describe(Fields& f) override;

    void RegisterListeners(TankState* state) override;
    void UnregisterListeners(TankState* state) override;
    void PlayShootAnim();

private:
    std::string _animatorParameter = "Shoot";
};

// The turret. Its "Shoot" clip winds up for a quarter of a second before the shot, and may set off the scenery's
// explosions.
class TankTowerView : public AMultiColorableView {
public:
    static constexpr float ShootWindupDuration = 0.25f;

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void PlayShootAnim();
    void TriggerNuclearExplosion();

    std::shared_ptr<SoundClip> ShootSound;
};

// One track place of a chassis: the belt or wheels, the fender and what the tracks carry. While the tank fires the belt
// alternates between its two pictures.
class TankTracksView : public AColorableView {
public:
    void Describe(Fields& f) override;

    void ApplySkin(TankState* state, const TankTracksSkin* tracksSkin, const TankSkinDefinition& tankSkin,
                   const Ref<PaintAnim>& parentPaintAnim);

    bool IsRightSide() const { return _isRightSide; }
    bool IsSpinning() const { return _spinning; }
    const Ref<TankAttachmentView>& Attachment() const { return _attachment; }
    const Ref<Image>& BeltOrWheels() const { return _beltOrWheels; }

    // The picture that the belt shows at that time, or none when it stands still. Counted in 64 bits, as a long session
    // passes more frames than 32 bits hold.
    std::shared_ptr<Sprite> BeltFrameAt(double seconds) const;

    void Awake() override;

private:
    void Update() override;
    void RemoveAttachment(TankState* state);

    Ref<Image> _beltOrWheels;
    Ref<Image> _fender;
    Ref<Image> _fenderPaint;
    Ref<SceneObject> _attachmentParent;
    Ref<TankAttachmentView> _attachment;
    bool _isRightSide = false;
    std::shared_ptr<AReferencedFloat> _tanksSpeed;
    float _spinInterval = 100;
    // The template's own pair, kept for tracks that bring none: a view back from the pool must not roll the pictures
    // of the tank it showed before.
    std::vector<std::shared_ptr<Sprite>> _templateSpinSprites;
    std::vector<std::shared_ptr<Sprite>> _spinSprites;
    bool _spinning = false;
    std::shared_ptr<Sprite> _shownFrame;
};

// A tank put together from the parts of its definition. The tower and the attachments are pooled sub-objects.
class TankView : public AUnitView {
public:
    static constexpr float PunchDuration = 0.35f;
    static constexpr float PunchAmplitude = 92;
    static constexpr int MaxTweensForPunch = 5;
    static Vec3 PunchDirection() { return glm::normalize(Vec3(1.1547f, 1, 0)); }

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;
    void ApplySkin(const TankSkinDefinition& skin, bool isFiring);
    void SkipAllAnimations() override;
    void OnSpawned() override;
    void OnDespawned() override { SetSprayActive(false); }

    void PlayShootAnim();
    void SetSprayActive(bool active);
    void StartSprayParticles();
    void StopSprayParticles();

    TankState& State() { return _state; }
    const Ref<TankTowerView>& TowerView() const { return _tower; }
    const std::vector<Ref<TankTracksView>> TracksViews() const;
    bool HasFrontTracksPlace() const { return _tracksFrontLeft || _tracksFrontRight; }
    bool HasMiddleTracksPlace() const { return _tracksMiddleLeft || _tracksMiddleRight; }
    bool HasRearTracksPlace() const { return _tracksBackLeft || _tracksBackRight; }

    // The build steps that the view's animator knows, which the skip sets to done.
    std::shared_ptr<class AUnitBuildAnimation> BuildAnimationPreset;

private:
    Ref<Image> _chassis;
    Ref<Image> _chassisPaint;
    Ref<Image> _frontBumper;
    Ref<Image> _frontBumperPaint;
    Ref<Image> _exhaust;
    Ref<Image> _exhaustPaint;
    Ref<PaintAnim> _chassisPaintAnim;
    Ref<SceneObject> _towerParent;
    Ref<TankDetailsView> _details;
    Ref<TankTracksView> _tracksFrontLeft;
    Ref<TankTracksView> _tracksFrontRight;
    Ref<TankTracksView> _tracksMiddleLeft;
    Ref<TankTracksView> _tracksMiddleRight;
    Ref<TankTracksView> _tracksBackLeft;
    Ref<TankTracksView> _tracksBackRight;
    SprayCan _spray;
    Ref<TankTowerView> _tower;
    TankState _state;
};

// A glow in the scenery that flashes when a tank's shot sets off the explosions.
class ExplosionGlow : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreated() override;
    void OnDestroy() override;

    // Flashes every glow, with the first one's sound played once. Without a glow nothing sounds.
    static void TriggerAllExplosions();
    void TriggerExplosion();
    static std::size_t LiveCount();

private:
    Ref<Animator> _animator;
    std::string _parameter = "TriggerExplosion";
    std::shared_ptr<SoundClip> _explosionAudio;
};

}  // namespace game
