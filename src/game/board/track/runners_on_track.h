#pragma once

#include "game/board/track/unit_on_track.h"

namespace engine {
class Animator;
}

namespace game {

class ABaseEarningArea;
class AUnitView;

// A figure on legs. Its laps take twice as long as a car's, and its stride keeps pace with the track's speed.
class ARunnerOnTrack : public UnitOnTrack {
public:
    void Initialize(GameMode& gameMode, const LapStart& start) override;
    void OnDespawned() override;

protected:
    float GetUnitSpeed(GameMode& gameMode, int level) const override;
    virtual void SetRunSpeed(float speedFactor) = 0;

private:
    void UpdateRunSpeed();

    Ref<ABaseEarningArea> _area;
};

// An animal, shown by its skin's running template.
class AnimalUnitOnTrack : public ARunnerOnTrack {
public:
    void Describe(Fields& f) override;

private:
    void ApplySkin(const AUnitSkinDefinition& skin) override;
    void SetPositionBySample(const SplineSample& sample) override;
    void SetRunSpeed(float speedFactor) override;

    Ref<SceneObject> _templateParent;
    Vec3 _rotationOffset = FaceAlongTrack;

    Ref<SceneObject> _animal;
    Ref<Animator> _animalAnimator;
};

// A player of the sports mode, who catches a ball and kicks it at the goal once a lap.
class PuppetOnTrack : public ARunnerOnTrack {
public:
    // The puppet, and where its ball is in the world.
    static inline PerRunSignal<PuppetOnTrack&, Vec3> SignalShootAtGoal;

    void Describe(Fields& f) override;

    // A negative position counts back from the end of a lap whose ball has been played.
    void Initialize(GameMode& gameMode, const LapStart& start) override;
    void Simulate(float timeDelta) override;

    bool IsFlipped() const { return _isFlipped; }

private:
    void ApplySkin(const AUnitSkinDefinition& skin) override;
    void SetRunSpeed(float speedFactor) override;
    void OnRoundFinished() override;

    void PlanBallPlay();
    void PlayBall();
    void ShootAtGoal();
    void SetFlipped(bool flipped);

    Ref<Animator> _puppetAnimator;
    Ref<AUnitView> _puppetView;
    Ref<Transform> _puppetTransform;
    Ref<Transform> _ballTransform;
    // Mirrored back when the puppet is, so that it stays readable.
    Ref<Transform> _levelNumber;

    float _kickBallPos = 0;
    bool _isFlipped = false;
    bool _caughtBall = false;
    bool _kickedBall = false;
};

}  // namespace game
