/*
 * Builds each gesture of the hand as a tween sequence and keeps it in _runningSequence, whose
 * activity is what IsRunning reports. Both Show methods go through TryBegin, which lets the
 * virtual Execute methods append the steps: by default an entrance, the press with its taps or
 * movement, a hold and a fade-out. Along the way the sequence calls the On... hooks, through which
 * a subclass can make the gesture have an effect. Durations pass through Paced, so a higher
 * SpeedMultiplier shortens them.
 */
#include "game/board/hints/hand_controller.h"

#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/may_overlap.h"
#include "engine/ui/ui_tweens.h"

namespace game {

REGISTER_TYPE(HelpHandController);

namespace {

constexpr int TapsPerGuide = 3;

constexpr std::string_view HandPointName = "HandPoint";

}  // namespace

void AHandController::Describe(Fields& f) {
    f("SpeedMultiplier", SpeedMultiplier)("InitialOffset", _initialOffset);
    f.Required("HandOffset", _handOffset).Required("HandImage", _handImage);
    f.Required("TouchCircleImage", _touchCircleImage).Required("ShadowImage", _shadowImage);
    f.Required("HandSpriteInitial", _handSpriteInitial).Required("HandSpriteTouch", _handSpriteTouch);
    f("DurationFadeIn", _durationFadeIn)("DurationMoveToStartPos", _durationMoveToStartPos);
    f("DurationTouchStartPos", _durationTouchStartPos)("DurationMoveToTargetPos", _durationMoveToTargetPos);
    f("DurationHoldTargetPos", _durationHoldTargetPos)("DurationReleaseTouchCircle", _durationReleaseTouchCircle);
    f("DurationHoldReleasedPos", _durationHoldReleasedPos)("DurationFadeOut", _durationFadeOut);
}

void AHandController::Check() const {
    // Paced divides by it: at 2, the default drag of 0.64 s takes 0.32 s, and at 0 there would be
    // no finite duration.
    Require(SpeedMultiplier > 0, "SpeedMultiplier must be above 0");
}

bool AHandController::ShowDragGuide(Vec3 from, Vec3 to, int loops, const Action& onFinished, bool force) {
    return TryBegin({from, to}, loops, onFinished, force);
}

bool AHandController::ShowTapGuide(Vec3 target, int loops, const Action& onFinished, bool force) {
    return TryBegin({target}, loops, onFinished, force);
}

Vec3 AHandController::AimAt(const SceneObject& subject) {
    const Ref<SceneObject> aim = subject.Find(HandPointName);
    return (aim ? aim->GetTransform() : subject.GetTransform()).Position();
}

bool AHandController::TryBegin(const Gesture& gesture, int loops, const Action& onFinished, bool force) {
    if (IsRunning()) {
        if (!force) return false;
        // The call is virtual, so a subclass can finish what its old gesture had begun before the
        // new one is built.
        CancelRunningSequence();
    }
    const Sequence guide = TweenSequence(*this);
    // The rule stays on the image between gestures, so it is set anew for each one; a drag turns
    // it off whatever the setting for taps.
    if (const Ref<KeepsTextsClear> rule = _handImage->GetComponent<KeepsTextsClear>())
        rule->SetEnabled(_tapsKeepTextsClear && !gesture.To);
    if (gesture.To) {
        ExecuteDragGuide(guide, gesture.From, *gesture.To);
    } else {
        ExecuteTapGuide(guide, gesture.From);
    }
    _runningSequence = guide.SetLoops(loops).OnComplete(onFinished);
    _gesture = gesture;
    return true;
}

void AHandController::CancelRunningSequence() {
    if (!IsRunning()) return;
    _runningSequence.Kill();
    // Killing the tweens leaves colours, scales and sprite wherever they were, so they are put
    // back by hand.
    SetInitialState(Vec3(0));
}

void AHandController::FadeOutImmediately() {
    _runningSequence.Kill();
    // The fade counts as running, so CurrentGesture would otherwise go on reporting the gesture
    // that was just stopped.
    _gesture.reset();
    _runningSequence = FadeOut();
}

void AHandController::ExecuteDragGuide(const Sequence& guide, Vec3 startPos, Vec3 targetPos) {
    AppendEntrance(guide, startPos);
    guide.Append(Drag(targetPos)).AppendInterval(Paced(_durationHoldReleasedPos)).Append(FadeOut());
}

void AHandController::ExecuteTapGuide(const Sequence& guide, Vec3 targetPos) {
    AppendEntrance(guide, targetPos);
    // With the default durations at speed 1 the guide lasts 3.094 s: 0.833 for the entrance, three
    // taps of 0.387, 0.733 of holding and 0.367 of fading.
    for (int tap = 0; tap < TapsPerGuide; ++tap) guide.Append(SingleTap());
    guide.AppendInterval(Paced(_durationHoldReleasedPos)).Append(FadeOut());
}

void AHandController::SetInitialState(Vec3 startPos) {
    GetTransform().SetPosition(startPos);
    for (const Ref<Image>& image : {_handImage, _shadowImage, _touchCircleImage}) image->SetColor({1, 1, 1, 0});
    _handImage->SetSprite(_handSpriteInitial);
    // The object itself already stands on the target; only this child is displaced, and
    // MoveToStartPos slides it back to zero.
    _handOffset->SetLocalPosition({_initialOffset, 0});
    _handImage->GetTransform().SetLocalScale(0);
    _shadowImage->GetTransform().SetLocalScale(0);
    _isCurrentlyVisible = false;
}

void AHandController::AppendEntrance(const Sequence& guide, Vec3 startPos) {
    // This happens at once, while the guide is being built; only the fade and the slide become
    // steps of the sequence.
    SetInitialState(startPos);
    _isCurrentlyVisible = true;
    guide.Append(FadeIn()).Append(MoveToStartPos());
}

Tween AHandController::FadeIn() {
    const Sequence fade = TweenSequence(*this);
    // Everything is inserted at 0, so fading and scaling of both images play together and take one
    // duration.
    for (const Ref<Image>& image : {_shadowImage, _handImage}) {
        fade.Insert(0, TweenFade(*image, 1, Paced(_durationFadeIn)).SetEase(Ease::InOutCubic));
        fade.Insert(0, TweenScale(image->GetTransform(), 1, Paced(_durationFadeIn)).SetEase(Ease::OutBack));
    }
    return fade;
}

Tween AHandController::FadeOut() {
    return TweenSequence(*this)
        .Append(TweenFade(*_handImage, 0, Paced(_durationFadeOut)))
        .Join(TweenFade(*_shadowImage, 0, Paced(_durationFadeOut)))
        .AppendCallback({this, [this] { _isCurrentlyVisible = false; }});
}

Tween AHandController::MoveToStartPos() {
    return TweenLocalMove(*_handOffset, Vec3(0), Paced(_durationMoveToStartPos)).SetEase(Ease::InOutCubic);
}

// Moves the whole hand from where it stands, unlike MoveToStartPos, which moves only the offset
// child; both use the same duration.
Tween AHandController::MoveToPos(Vec3 targetPos) {
    return TweenMove(GetTransform(), targetPos, Paced(_durationMoveToStartPos)).SetEase(Ease::InOutCubic);
}

Tween AHandController::TouchStartPos() {
    const float seconds = Paced(_durationTouchStartPos);
    Transform& circle = _touchCircleImage->GetTransform();
    // The scaling sets the length, 0.6 + 0.4 of the duration, and the fade runs within its first
    // part. For the default 0.27 s the circle grows for 0.162 s and settles for 0.108 s.
    return TweenSequence(*this)
        .AppendCallback({this, [this] { _handImage->SetSprite(_handSpriteTouch); }})
        .Append(TweenFade(*_touchCircleImage, 1, 0.4f * seconds).SetEase(Ease::InOutCubic))
        .Join(TweenScale(circle, 1.2f, 0.6f * seconds).SetEase(Ease::OutCubic))
        .Append(TweenScale(circle, 1, 0.4f * seconds).SetEase(Ease::InOutCubic));
}

// OnTapped comes when the press is complete, and the lift that follows also calls OnReleased, so a
// tap triggers both.
Tween AHandController::SingleTap() {
    return TweenSequence(*this)
        .Append(TouchStartPos())
        .AppendCallback({this, &AHandController::OnTapped})
        .Append(ReleaseTouchCircle());
}

Tween AHandController::Drag(Vec3 targetPos) {
    const Tween move = TweenMove(GetTransform(), targetPos, Paced(_durationMoveToTargetPos));
    // OnDragBegun runs before the first OnDragMoved, and the hand rests on the target before the
    // release.
    return TweenSequence(*this)
        .Append(TouchStartPos())
        .AppendCallback({this, &AHandController::OnDragBegun})
        .Append(move.SetEase(Ease::InOutCubic).OnUpdate({this, &AHandController::OnDragMoved}))
        .AppendInterval(Paced(_durationHoldTargetPos))
        .Append(ReleaseTouchCircle());
}

Tween AHandController::ReleaseTouchCircle() {
    const auto lift = [this] {
        _handImage->SetSprite(_handSpriteInitial);
        OnReleased();
    };
    const Tween fade = TweenFade(*_touchCircleImage, 0, Paced(_durationReleaseTouchCircle));
    // The release is tied to the start of the fade, so the finger lifts as the circle begins to
    // vanish and not after it.
    return fade.SetEase(Ease::InQuad).OnStart({this, lift});
}

}  // namespace game
