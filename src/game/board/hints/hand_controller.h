#pragma once

#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A pointing hand that acts out a tap or a drag, at world positions. It decides nothing: its users say where to point.
class AHandController : public Component {
public:
    struct Gesture {
        Vec3 From{0};
        // Empty for a tap.
        std::optional<Vec3> To = {};

        bool operator==(const Gesture&) const = default;
    };

    void Describe(Fields& f) override;
    void Check() const override;

    // Both answer false, and change nothing, if the hand is busy and they are not forced. `loops` may be
    // Tween::Endless. `onFinished` does not run for a guide that is cancelled.
    bool ShowDragGuide(Vec3 from, Vec3 to, int loops, const Action& onFinished = {}, bool force = false);
    bool ShowTapGuide(Vec3 target, int loops, const Action& onFinished = {}, bool force = false);

    // Where a finger aims at this object: at its child HandPoint, which a control with a text on it places clear of
    // the text, or else at its centre.
    static Vec3 AimAt(const SceneObject& subject);

    // Hides a running hand at once.
    virtual void CancelRunningSequence();
    // Stops where it is. The hand counts as running until it has faded.
    void FadeOutImmediately();

    bool IsRunning() const { return _runningSequence.IsActive(); }
    // Whether the taps shown from now on must leave the texts under the hand to be read, as a lesson's do: a drag
    // takes the hand across what it carries along, and a passing hint may rest where it likes.
    void SetTapsKeepTextsClear(bool keep) { _tapsKeepTextsClear = keep; }
    // What the hand is acting out, if anything.
    std::optional<Gesture> CurrentGesture() const { return IsRunning() ? _gesture : std::nullopt; }

    float SpeedMultiplier = 1;

protected:
    // Each appends one repetition of its gesture.
    virtual void ExecuteDragGuide(const Sequence& guide, Vec3 startPos, Vec3 targetPos);
    virtual void ExecuteTapGuide(const Sequence& guide, Vec3 targetPos);

    void SetInitialState(Vec3 startPos);
    // Starts hidden at that spot, fades in and slides onto it.
    void AppendEntrance(const Sequence& guide, Vec3 startPos);
    Tween MoveToStartPos();
    Tween MoveToPos(Vec3 targetPos);
    Tween TouchStartPos();
    Tween SingleTap();
    // From the press to the release.
    Tween Drag(Vec3 targetPos);

    // The moments at which a real finger would do something.
    virtual void OnTapped() {}
    virtual void OnDragBegun() {}
    virtual void OnDragMoved() {}
    virtual void OnReleased() {}

    bool IsCurrentlyVisible() const { return _isCurrentlyVisible; }

private:
    void Awake() override { SetInitialState(Vec3(0)); }

    bool TryBegin(const Gesture& gesture, int loops, const Action& onFinished, bool force);
    Tween FadeIn();
    Tween FadeOut();
    Tween ReleaseTouchCircle();
    float Paced(float seconds) const { return seconds / SpeedMultiplier; }

    Ref<Transform> _handOffset;
    Ref<Image> _handImage;
    Ref<Image> _touchCircleImage;
    Ref<Image> _shadowImage;
    std::shared_ptr<Sprite> _handSpriteInitial;
    std::shared_ptr<Sprite> _handSpriteTouch;
    float _durationFadeIn = 0.383f;
    float _durationMoveToStartPos = 0.45f;
    float _durationTouchStartPos = 0.27f;
    float _durationMoveToTargetPos = 0.64f;
    float _durationHoldTargetPos = 0.283f;
    float _durationReleaseTouchCircle = 0.117f;
    float _durationHoldReleasedPos = 0.733f;
    float _durationFadeOut = 0.367f;
    Vec2 _initialOffset{75, 75};

    Tween _runningSequence;
    std::optional<Gesture> _gesture;
    bool _isCurrentlyVisible = false;
    bool _tapsKeepTextsClear = false;
};

// The hand that only shows.
class HelpHandController : public AHandController {};

}  // namespace game
