#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/math/min_max_pair.h"
#include "framework/core/timers/timer_controller.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Animator;
class CanvasGroup;
class CircleCollider2D;
class Pool;
}  // namespace engine

namespace game {

class PuppetOnTrack;

// The volume of a goal, by its eight corners. A point in it is given as shares: x from left to right, y from the
// ground to the crossbar, z from the back net (0) to the mouth (1).
struct Box {
    Ref<Transform> FrontBottomLeft;
    Ref<Transform> FrontBottomRight;
    Ref<Transform> FrontTopLeft;
    Ref<Transform> FrontTopRight;
    Ref<Transform> BackBottomLeft;
    Ref<Transform> BackBottomRight;
    Ref<Transform> BackTopLeft;
    Ref<Transform> BackTopRight;

    void Describe(Fields& f);
    // In the world; shares outside 0 to 1 are clamped.
    Vec3 GetPoint(Vec3 shares) const;
};

// Where a ball goes: the hit on the goal, as a point on the ground and a height over it, and where it rolls after.
struct ShotTarget {
    Vec3 GroundCoordinates;
    Vec3 BounceCoordinates;
    float VerticalOffset = 0;
    bool IsBarHit = false;
};

// A goal, which picks where each shot lands.
class SoccerGoal : public Component {
public:
    struct ProjectionWithProbability {
        // From a point anywhere in the volume to one on a face or an edge of it.
        Vec3 (*ProjectionDelegate)(Vec3 shares);
        int ProbabilityWeight;
        bool IsBarHit;
    };

    // Onto a face or an edge, in shares.
    static Vec3 OntoBackNet(Vec3 shares) { return {shares.x, shares.y, 0}; }
    static Vec3 OntoLeftSide(Vec3 shares) { return {0, shares.y, shares.z}; }
    static Vec3 OntoCrossbar(Vec3 shares) { return {shares.x, 1, 1}; }

    void Describe(Fields& f) override;

    const ProjectionWithProbability& GetRandomProjection();
    ShotTarget GetRandomTarget();

    Box Extents;
    // Most shots find the net, some the side, a few the crossbar.
    std::vector<ProjectionWithProbability> AvailableProjections{
        {&OntoBackNet, 50, false}, {&OntoLeftSide, 10, false}, {&OntoCrossbar, 5, true}};

private:
    int _projectionsTotalWeight = 0;
};

// One ball in flight: an arc onto the goal, a bounce away, and a fade. Pooled.
class ShotOnGoal : public Component {
public:
    // The least that the content check lets through, and that the code keeps to when it is given less.
    static constexpr float MinShotSpeed = 0.01f;

    void Describe(Fields& f) override;
    void Check() const override;

    void Shoot(Vec3 startPos, const ShotTarget& target, std::function<void(bool isBarHit)> callbackOnHit,
               std::function<void(ShotOnGoal&)> callbackOnFinish);

    Ref<CanvasGroup> BallCanvasGroup;
    // Moves over the ground.
    Ref<Transform> BallRootTransform;
    // Lifts the ball over its point on the ground.
    Ref<Transform> BallOffsetTransform;
    // World units a second.
    float ShotSpeed = 10;
    float BounceDuration = 2;
    float FadeOutDuration = 0.5f;
};

// Turns every kick on the pitch into a ball that flies at the goal. A ball that hits pays its player one more lap,
// if that player is still out on the same run in the same mode.
class GoalShootingController : public Component {
public:
    void Describe(Fields& f) override;

    void OnFinished(ShotOnGoal& shot);

    Ref<SoccerGoal> Goal;
    // Shaken by each hit.
    std::vector<Ref<Transform>> GoalGraphicTransforms;
    // Has the trigger Impact.
    Ref<Animator> GoalAnimator;
    float PunchPositionDuration = 0.2f;
    float PunchPositionStrength = 2;
    int PunchPositionVibrato = 1;
    float PunchPositionElasticity = 1;
    // Clockwise from straight up: down and to the left.
    MinMaxPair PunchPositionAngle{190, 250};
    Ref<Pool> ShotPool;
    Ref<ShotOnGoal> ShotOnGoalTemplate;

private:
    // What a ball remembers of its kick.
    struct Shooter {
        Ref<PuppetOnTrack> Puppet;
        std::uint64_t RunNumber = 0;
        Ref<GameMode> Mode;

        bool IsStillOut() const;
    };

    void Start() override;
    void OnDestroy() override;

    void OnShotRequested(PuppetOnTrack& shooter, Vec3 startPos);
    void OnHit(const Shooter& shooter, bool isBarHit);
};

// Shows while the speed-up runs.
class SoccerReferee : public AAutoGameModeBehaviour {
private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void OnTimerStateChanged(TimerState state);

    Ref<ITimerController> _speedUp;
};

// Rolls a ball's picture as far as it has moved.
class BallRotator : public Component {
public:
    // The least radius that the code keeps to.
    static constexpr float MinRadius = 0.01f;

    void Describe(Fields& f) override;
    // A ball that was moved away in its pool starts rolling from where it is now.
    void ResetPosition();

    Vec3 SignWeights{1, 1, 1};
    float ZMultiplier = 1;

private:
    void OnEnable() override { ResetPosition(); }
    void Update() override;

    Ref<CircleCollider2D> _collider2D;
    float _radius = 0;
    float _circumference = 0;
    Vec3 _lastPosition{0};
};

// Shrinks a ball's shadow as the ball rises, to nothing at MaxBallHeight.
class BallShadowController : public Component {
public:
    static constexpr float MinBallHeight = 0.01f;

    void Describe(Fields& f) override;
    void Check() const override;

    Ref<Transform> Ball;
    float MaxBallHeight = 267;

private:
    void Update() override;
};

}  // namespace game
