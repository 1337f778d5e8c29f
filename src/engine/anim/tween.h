#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace engine {

class Curve;
class Timeline;

enum class LoopType { Restart, Yoyo };

// A handle to something that changes over time. Copies share the tween and none keeps it alive: a tween ends when it
// arrives, is killed, or its target is destroyed, and from then on its handles are empty and every call does nothing.
//
//     TweenScale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
//
// A tween plays from the next Animate phase on, on scaled time, eased by OutQuad, whether or not its object is active.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    // The curve's whole length is spread over the tween's duration.
    Tween SetEase(const Curve& curve) const;
    // Waits that long, from now, before moving on in whichever direction it plays.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    // Off, the tween only pauses on arrival, and can be played the other way.
    Tween SetAutoKill(bool autoKill) const;
    // Files the tween under another target for KillTweens and its like. It ends with this one as well as the first.
    Tween SetTarget(const Tracked& target) const;

    // Each adds a callback. Start comes after the delay, update after every step, rewind when backward play arrives.
    Tween OnStart(const Action& callback) const;
    Tween OnUpdate(const Action& callback) const;
    Tween OnComplete(const Action& callback) const;
    Tween OnRewind(const Action& callback) const;
    void RemoveOnComplete(const Action& callback) const;

    Tween Play() const;
    Tween Pause() const;
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    // Jumps to where the tween is heading and runs its own callbacks; those inside a sequence run only if asked for.
    // An endless tween has nowhere to jump to.
    void Complete(bool withNestedCallbacks = false) const;
    void Kill(bool completeFirst = false) const;

    // Not yet ended; it may be paused.
    bool IsActive() const { return Lock() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    // All loops, without the delay.
    float Duration() const;
    float Elapsed() const;

private:
    friend class Sequence;

    std::shared_ptr<Timeline> Lock() const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

// Tweens and callbacks laid out along one stretch of time; see TweenSequence. A tween that is put into a sequence keeps
// its ease, delay and callbacks, but is played, killed and counted only as a part of it.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(const Action& callback) const;
    Sequence InsertCallback(float atSeconds, const Action& callback) const;

private:
    friend Sequence TweenSequence(const Tracked& target);
    explicit Sequence(std::weak_ptr<Timeline> timeline) : Tween(std::move(timeline)) {}
};

Sequence TweenSequence(const Tracked& target);

// Calls `apply` with the eased progress from 0 to 1, and `begin` once before that. Neither is called after `target` is
// destroyed, so they may hold it by pointer or reference.
Tween TweenProgress(const Tracked& target, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin = nullptr);

namespace detail {
// The last step gives the goal itself, not something a rounding error away from it.
template <class T>
T TweenStep(const T& from, const T& to, float progress) {
    return progress == 1 ? to : static_cast<T>(LerpUnclamped(from, to, progress));
}
}  // namespace detail

// Takes a number, vector or colour from what `get` answers when the tween starts (after its delay) to `to`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Tracked& target, Get get, Set set, const std::type_identity_t<T>& to, float seconds) {
    const auto from = std::make_shared<T>();
    return TweenProgress(
        target, seconds, [=](float progress) { set(detail::TweenStep(*from, to, progress)); }, [=] { *from = get(); });
}

// The same between two given values.
template <class T, class Set>
Tween TweenBetween(const Tracked& target, const T& from, const std::type_identity_t<T>& to, float seconds, Set set) {
    return TweenProgress(target, seconds, [=](float progress) { set(detail::TweenStep(from, to, progress)); });
}

// The same for a field that is a member of `target`.
template <class T>
Tween TweenField(const Tracked& target, T& field, const std::type_identity_t<T>& to, float seconds) {
    return TweenValue(target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

// Swings out to 1, back and forth ever less, and ends on 0. `add` is given the change since its last call, so punches
// add up, and leave nothing behind. `vibrato` is swings a second; `elasticity` (0 to 1) how far they pass beyond 0.
Tween TweenPunch(const Tracked& target, float seconds, int vibrato, float elasticity, std::function<void(float)> add);

// These three answer how many tweens of the target they met. An object's transform and each of its components are
// different targets.
int KillTweens(const Tracked& target, bool completeFirst = false);
int CompleteTweens(const Tracked& target, bool withNestedCallbacks = false);
int CountTweens(const Tracked& target);

}  // namespace engine
