/*
 * Plays shots on a goal, from a puppet's kick to the payout, along with the referee and the ball's
 * rolling and shadow. A kick signal makes GoalShootingController draw a target from SoccerGoal and
 * spawn a pooled ShotOnGoal, whose tween sequence calls back at the hit and again at the end. The
 * hit pays only if the kicker is still on the same run; the end returns the ball to the pool.
 * BallRotator and BallShadowController take no part in that chain: they read the ball's transforms
 * every frame.
 */
#include "game/world/scenery/soccer_scenery.h"

#include <algorithm>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/circle_collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/runners_on_track.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(SoccerGoal);
REGISTER_TYPE(ShotOnGoal);
REGISTER_TYPE(GoalShootingController);
REGISTER_TYPE(SoccerReferee);
REGISTER_TYPE(BallRotator);
REGISTER_TYPE(BallShadowController);

void Box::Describe(Fields& f) {
    f.Required("FrontBottomLeft", FrontBottomLeft).Required("FrontBottomRight", FrontBottomRight);
    f.Required("FrontTopLeft", FrontTopLeft).Required("FrontTopRight", FrontTopRight);
    f.Required("BackBottomLeft", BackBottomLeft).Required("BackBottomRight", BackBottomRight);
    f.Required("BackTopLeft", BackTopLeft).Required("BackTopRight", BackTopRight);
}

// Blends the corners three times: left to right along four edges, then bottom to top, then back to
// front. Shares of {0.5, 1, 1} give the middle of the front top edge. The corners are read on each
// call, so the result follows a goal that moves.
Vec3 Box::GetPoint(Vec3 shares) const {
    const Vec3 n = glm::clamp(shares, Vec3(0), Vec3(1));
    const auto across = [&](const Ref<Transform>& left, const Ref<Transform>& right) {
        return Lerp(left->Position(), right->Position(), n.x);
    };
    const Vec3 front = Lerp(across(FrontBottomLeft, FrontBottomRight), across(FrontTopLeft, FrontTopRight), n.y);
    const Vec3 back = Lerp(across(BackBottomLeft, BackBottomRight), across(BackTopLeft, BackTopRight), n.y);
    return Lerp(back, front, n.z);
}

void SoccerGoal::Describe(Fields& f) {
    f("Extents", Extents);
}

// Walks the list, taking each weight off r until r falls inside one. With weights 50, 10 and 5 the
// total is 65; r = 55 is not below 50, becomes 5, is below 10 and so picks the second entry.
const SoccerGoal::ProjectionWithProbability& SoccerGoal::GetRandomProjection() {
    // The total is added up once, while it is still 0, so the weights have to be in place before
    // the first shot.
    if (_projectionsTotalWeight == 0) {
        for (const auto& projection : AvailableProjections) _projectionsTotalWeight += projection.ProbabilityWeight;
    }
    int r = Random::Shared().Range(0, _projectionsTotalWeight);
    for (const auto& projection : AvailableProjections) {
        if (r < projection.ProbabilityWeight) return projection;
        r -= projection.ProbabilityWeight;
    }
    // Reached only if r lies beyond all the weights. The list must have at least one entry.
    return AvailableProjections.front();
}

// Draws a point in the volume, then lets the projection push it onto a face or an edge. A crossbar
// hit at shares {0.4, 1, 1} has its ground point at {0.4, 0, 1}, and VerticalOffset is the world
// height between the two.
ShotTarget SoccerGoal::GetRandomTarget() {
    Random& random = Random::Shared();
    const Vec3 n(random.Value(), random.Value(), random.Value());
    const ProjectionWithProbability& projection = GetRandomProjection();
    const Vec3 p = projection.ProjectionDelegate(n);
    const Vec3 onGround(p.x, 0, p.z);
    // The ball comes to rest on the ground, between the left side and where it hit: a hit at x =
    // 0.8 ends somewhere from 0 to 0.8, and one on the left side stays at 0.
    const Vec3 bounce(random.Range(0.0f, p.x), 0, random.Value());

    const Vec3 hit = Extents.GetPoint(p);
    const Vec3 ground = Extents.GetPoint(onGround);
    return {.GroundCoordinates = ground,
            .BounceCoordinates = Extents.GetPoint(bounce),
            .VerticalOffset = hit.y - ground.y,
            .IsBarHit = projection.IsBarHit};
}

void ShotOnGoal::Describe(Fields& f) {
    f.Required("BallCanvasGroup", BallCanvasGroup).Required("BallRootTransform", BallRootTransform);
    f.Required("BallOffsetTransform", BallOffsetTransform)("ShotSpeed", ShotSpeed);
    f("BounceDuration", BounceDuration)("FadeOutDuration", FadeOutDuration);
}

void ShotOnGoal::Check() const {
    Require(ShotSpeed >= MinShotSpeed, "a ShotOnGoal's ShotSpeed must be above 0");
    Require(BounceDuration >= 0 && FadeOutDuration >= 0, "a ShotOnGoal's durations cannot be negative");
}

// Runs the whole life of one ball as a single sequence: flight, callbackOnHit, bounce, rest, fade,
// callbackOnFinish. The root moves over the ground while the offset adds the height, which is why
// the two can ease differently.
void ShotOnGoal::Shoot(Vec3 startPos, const ShotTarget& target, std::function<void(bool)> callbackOnHit,
                       std::function<void(ShotOnGoal&)> callbackOnFinish) {
    // A pooled ball may still carry tweens from an earlier shot, which would fight with the new
    // ones over position and alpha.
    KillTweens(*this);
    BallRootTransform->SetPosition(startPos);
    BallOffsetTransform->SetAnchoredPosition(Vec2(0));
    BallCanvasGroup->Alpha = 1;
    // From here, not from where the ball last stopped.
    for (const Ref<BallRotator>& rotator : Object().GetComponentsInChildren<BallRotator>()) rotator->ResetPosition();

    // Only the distance over the ground counts, not the lift: 20 units at a speed of 10 take 2
    // seconds. The floor on the speed prevents a division by zero.
    const float flightTime = glm::distance(startPos, target.GroundCoordinates) / std::max(ShotSpeed, MinShotSpeed);
    const float baseHeight = BallOffsetTransform->AnchoredPosition().y;
    // VerticalOffset is in world units but the offset transform moves in local ones, so it is
    // converted with this object's scale and rotation.
    const float lift = GetTransform().InverseTransformVector(Vec3(0, target.VerticalOffset, 0)).y;
    const float bounce = std::max(BounceDuration, 0.0f);
    // Fading may take no longer than the bounce, or the interval below would be negative. With the
    // defaults of 2 and 0.5 it is 1.5 seconds. The bounce is floored at 0 first because std::clamp
    // needs an upper bound that is not below the lower one.
    const float fade = std::clamp(FadeOutDuration, 0.0f, bounce);

    // The finish callback has to stay last, as the controller uses it to hand this object back to
    // the pool.
    TweenSequence(*this)
        .Append(TweenMove(*BallRootTransform, target.GroundCoordinates, flightTime).SetEase(Ease::Linear))
        .Join(TweenAnchoredMoveY(*BallOffsetTransform, baseHeight + lift, flightTime).SetEase(Ease::OutQuad))
        .AppendCallback({this, [hit = std::move(callbackOnHit), isBarHit = target.IsBarHit] { hit(isBarHit); }})
        .Append(TweenMove(*BallRootTransform, target.BounceCoordinates, bounce).SetEase(Ease::OutQuad))
        .Join(TweenAnchoredMoveY(*BallOffsetTransform, baseHeight, bounce).SetEase(Ease::OutBounce))
        .AppendInterval(bounce - fade)
        .Append(TweenFade(*BallCanvasGroup, 0, fade))
        .AppendCallback({this, [this, finish = std::move(callbackOnFinish)] { finish(*this); }});
}

void GoalShootingController::Describe(Fields& f) {
    f.Required("Goal", Goal)("GoalGraphicTransforms", GoalGraphicTransforms)("GoalAnimator", GoalAnimator);
    f("PunchPositionDuration", PunchPositionDuration)("PunchPositionStrength", PunchPositionStrength);
    f("PunchPositionVibrato", PunchPositionVibrato)("PunchPositionElasticity", PunchPositionElasticity);
    f("PunchPositionAngle", PunchPositionAngle);
    f.Required("ShotPool", ShotPool).Required("ShotOnGoalTemplate", ShotOnGoalTemplate);
}

void GoalShootingController::Start() {
    PuppetOnTrack::SignalShootAtGoal.Add(this, &GoalShootingController::OnShotRequested);
}

// The signal belongs to the class and not to one puppet, so it must drop this listener when the
// controller goes away.
void GoalShootingController::OnDestroy() {
    PuppetOnTrack::SignalShootAtGoal.RemoveAll(this);
}

void GoalShootingController::OnFinished(ShotOnGoal& shot) {
    ShotPool->Despawn(shot.Object());
}

void GoalShootingController::OnShotRequested(PuppetOnTrack& shooter, Vec3 startPos) {
    const ShotTarget target = Goal->GetRandomTarget();
    const Ref<ShotOnGoal> shot = ShotPool->Spawn(ShotOnGoalTemplate, &Object());
    // Run number and mode are noted at the kick, because the puppet may have started another run
    // by the time the ball lands.
    const Shooter kicker{.Puppet = &shooter, .RunNumber = shooter.RunNumber(), .Mode = GameMode::Current()};
    shot->Shoot(
        startPos, target, [this, kicker](bool isBarHit) { OnHit(kicker, isBarHit); },
        [this](ShotOnGoal& finished) { OnFinished(finished); });
}

// A pooled puppet always exists; what counts is whether it is still on the run that kicked, in the mode it kicked in.
bool GoalShootingController::Shooter::IsStillOut() const {
    // A kick made with no mode is turned down by the test of Mode itself; comparing alone would
    // find null equal to null. The same test guards the call below.
    if (!Puppet || Puppet->RunNumber() != RunNumber || !Mode || GameMode::Current() != Mode) return false;
    const Ref<ABaseEarningArea> area = Mode->EarningArea();
    return area && area->IsOut(*Puppet);
}

// If the kicker is no longer out, the goal neither shakes, sounds nor pays, but the ball still
// finishes its bounce and fade.
void GoalShootingController::OnHit(const Shooter& shooter, bool isBarHit) {
    if (!shooter.IsStillOut()) return;
    if (GoalAnimator) GoalAnimator->SetTrigger("Impact");
    Sound::Play(isBarHit ? CurrentSounds().BallHitBar : CurrentSounds().BallHitGoal);

    // One punch is drawn for all the graphics, so the parts of the goal shake together. An angle
    // of 190 and a strength of 2 give about (-0.35, -1.97).
    const Vec3 punch = FromEuler({0, 0, -PunchPositionAngle.RandomValue()}) * Vec3(0, PunchPositionStrength, 0);
    for (const Ref<Transform>& graphic : GoalGraphicTransforms) {
        if (graphic)
            TweenPunchPosition(*graphic, punch, PunchPositionDuration, PunchPositionVibrato, PunchPositionElasticity);
    }
    EarningUnit::OnFinishReachedByAnyUnit.Dispatch(*shooter.Puppet);
}

// Without an earning area or its speed-up there is nothing to follow, and the object keeps the
// active state it has.
void SoccerReferee::OnGameModeLinked() {
    const Ref<ABaseEarningArea> area = GetGameMode()->EarningArea();
    if (!area || !area->DoubleSpeed) return;
    _speedUp = area->DoubleSpeed;
    _speedUp->SignalOnTimerStateChange.Add(this, &SoccerReferee::OnTimerStateChanged);
    // The signal reports only changes, so the state at the time of linking is applied by hand.
    OnTimerStateChanged(_speedUp->State());
}

void SoccerReferee::OnGameModeWillUnlink() {
    if (_speedUp) _speedUp->SignalOnTimerStateChange.RemoveAll(this);
    _speedUp = nullptr;
}

void SoccerReferee::OnTimerStateChanged(TimerState state) {
    Object().SetActive(state == TimerState::Running);
}

void BallRotator::Describe(Fields& f) {
    f.Required("Collider2D", _collider2D)("SignWeights", SignWeights)("ZMultiplier", ZMultiplier);
}

void BallRotator::ResetPosition() {
    _lastPosition = GetTransform().Position();
}

// Turns the ball by the movement since the last frame. At a radius of 0.5 the circumference is
// about 3.14, so moving 3.14 to the right gives -360 degrees, one full turn clockwise. SignWeights
// decides which directions count as forward.
void BallRotator::Update() {
    const Vec3 position = GetTransform().Position();
    const Vec3 d = position - _lastPosition;
    _lastPosition = position;
    const float s = glm::dot(d, SignWeights) >= 0 ? 1.0f : -1.0f;
    const float distance = std::abs(d.x) + std::abs(d.y) + std::abs(d.z) * ZMultiplier;
    // Zero means not measured yet. The size is taken once and kept, so later changes of scale
    // don't alter the rolling; MinRadius keeps the circumference above 0 for the division below.
    if (_circumference == 0) {
        _radius = std::max(GetTransform().WorldScale().x * _collider2D->Radius, MinRadius);
        _circumference = 2 * std::numbers::pi_v<float> * _radius;
    }
    // Angles here run anticlockwise, so a ball that moves right turns clockwise.
    const float degrees = s * distance * -360 / _circumference;
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * FromEuler({0, 0, degrees}));
}

void BallShadowController::Describe(Fields& f) {
    f.Required("Ball", Ball)("MaxBallHeight", MaxBallHeight);
}

void BallShadowController::Check() const {
    Require(MaxBallHeight >= MinBallHeight, "a BallShadowController's MaxBallHeight must be above 0");
}

void BallShadowController::Update() {
    const float height = Ball->AnchoredPosition().y;
    // At half of MaxBallHeight the scale is 0.5. Above the maximum it stays at 0 instead of
    // turning negative, which would flip the shadow.
    GetTransform().SetLocalScale(std::max(0.0f, 1 - height / std::max(MaxBallHeight, MinBallHeight)));
}

}  // namespace game
