#pragma once

#include <memory>

#include "engine/anim/spline.h"
#include "game/board/track/earning_unit.h"

namespace engine {
class Image;
class Sprite;
class TrailRenderer;
}  // namespace engine

namespace game {

class AUnitSkinDefinition;

// Turns a picture whose top faces up so that, times a spline sample's rotation, it faces the way of travel.
inline constexpr Vec3 FaceAlongTrack{90, 0, 180};

// A track unit with a picture that follows a spline. It must be a child of the spline's object.
class UnitOnTrack : public EarningUnit {
public:
    void Describe(Fields& f) override;

    // Before Initialize.
    void SetTrack(const Ref<Spline>& track) { _track = track; }

    void Initialize(GameMode& gameMode, const LapStart& start) override;
    void Simulate(float timeDelta) override;
    void OnSpawned() override;
    void OnDespawned() override;

    std::shared_ptr<Sprite> GetSprite() const;

protected:
    virtual void ApplySkin(const AUnitSkinDefinition& skin);
    // Leaves the picture upright.
    virtual void SetPositionBySample(const SplineSample& sample);
    void SetTurboVisualsActive(bool active) override;

private:
    Ref<Image> _image;
    Ref<TrailRenderer> _turboTrail;
    Ref<Spline> _track;
};

// A vehicle: it steers along the track, and leaves skid marks at normal speed and flames at turbo speed.
class CarUnitOnTrack : public UnitOnTrack {
public:
    void Describe(Fields& f) override;
    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void SetPositionBySample(const SplineSample& sample) override;
    void SetTurboVisualsActive(bool active) override;

private:
    Ref<ParticleSystem> _particles;
    Ref<TrailRenderer> _skidMarkTrail;
    Ref<SceneObject> _turboFlames;
    Ref<SceneObject> _nitroFlames;
};

// A vehicle whose laps take twice as long, and so pay twice as much.
class TruckUnitOnTrack : public CarUnitOnTrack {
protected:
    float GetUnitSpeed(GameMode& gameMode, int level) const override;
};

}  // namespace game
