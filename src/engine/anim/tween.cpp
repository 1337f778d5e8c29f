/*
 * Plays tweens once a frame and carries out what their handles ask for. The factory functions
 * build a timeline, give it to the tween system, which holds the shared pointer, and wrap the weak
 * one in a handle. Handle calls lock that pointer, change the timeline at once and return a handle
 * to the same tween, so calls can be chained. Ended timelines are only marked and are dropped in
 * the next Animate phase, so a handle checks for life as well as for a valid pointer.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/timeline.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// Owns the tweens that are not inside a sequence, and advances them in the order made.
class TweenSystem : public System {
public:
    std::weak_ptr<Timeline> Adopt(std::shared_ptr<Timeline> timeline) {
        return _timelines.emplace_back(std::move(timeline));
    }

    // Gives handles in a list of its own, so the caller can run callbacks that make or end tweens
    // without disturbing a walk over _timelines.
    std::vector<Tween> TweensOf(const Tracked& target) const {
        std::vector<Tween> found;
        for (const auto& timeline : _timelines) {
            if (timeline->Target == target.Life() && IsRunHere(*timeline)) found.emplace_back(timeline);
        }
        return found;
    }

    // Goes by index because a callback may make a tween and so move the vector's storage. The
    // timeline being advanced stays put, as the vector holds only pointers.
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Animate) return;
        // Tweens that callbacks make wait for the next frame.
        for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) Advance(*_timelines[i]);
        // Removal waits until the walk is over, so that no index shifts during it. A tween that
        // has gone into a sequence leaves here too, and lives on through the pointer in its Part.
        std::erase_if(_timelines, [](const auto& timeline) { return !IsRunHere(*timeline); });
    }

private:
    static bool IsRunHere(const Timeline& timeline) { return timeline.IsAlive() && !timeline.Nested; }

    static void Advance(Timeline& timeline) {
        // Asked again for each tween, since the callback of an earlier one may have paused, killed
        // or nested it in this same frame.
        if (!timeline.Playing || !IsRunHere(timeline)) return;
        bool failed = true;
        Guarded("tween", [&] {
            timeline.Advance(timeline.RealTime ? Time::UnscaledDelta() : Time::Delta());
            failed = false;
        });
        // The flag is cleared only when Advance returns normally. A tween whose callback throws is
        // therefore ended, rather than failing anew every frame.
        if (failed) timeline.Killed = true;
    }

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

TweenSystem& Tweens() {
    return Engine::Use<TweenSystem>();
}

// Where a punch turns round: at rest, fully out, then ever less far to alternate sides, and at rest again.
float PunchTurningPoint(int turn, int swings, float elasticity) {
    // PunchOffset also asks for the turn after the current one. At progress 1 that means swings
    // and swings + 1, and both must be 0 for the punch to end at rest.
    if (turn == 0 || turn >= swings) return 0;
    // With 5 swings and an elasticity of 0.5, turns 0 to 5 give 0, 1, -0.4, 0.6, -0.2 and 0.
    const float reach = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
    return turn % 2 == 1 ? reach : -reach * Clamp01(elasticity);
}

// Finds the two turning points around this moment and blends between them. With 5 swings, progress
// 0.5 gives a phase of about 3.23, so the offset is 0.23 of the way from turn 3 to turn 4.
float PunchOffset(float progress, int swings, float elasticity) {
    // The power makes the first swings the quickest, as after a blow.
    const float phase = std::pow(Clamp01(progress), 0.63f) * static_cast<float>(swings);
    const int turn = static_cast<int>(phase);
    return SmoothStep(PunchTurningPoint(turn, swings, elasticity), PunchTurningPoint(turn + 1, swings, elasticity),
                      phase - static_cast<float>(turn));
}

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
    std::shared_ptr<Timeline> timeline = _timeline.lock();
    // A killed timeline, or one whose owner or target is gone, can still be locked until the
    // system drops it, so the pointer alone does not prove that it lives.
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the timeline in existence until the change is done, even if a
    // callback run by it kills the tween.
    if (const auto timeline = Lock()) change(*timeline);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Timeline& timeline) {
        timeline.Easing = ease;
        timeline.Overshoot = overshoot;
        // A curve from an earlier call must not stay beside the ease chosen here.
        timeline.EaseCurve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](Timeline& timeline) { timeline.EaseCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces what is left of an earlier delay instead of adding to it. Negative delays count as
    // none.
    return With([&](Timeline& timeline) { timeline.DelayLeft = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        // A count of 0 plays once, and any negative count is endless.
        timeline.Loops = count == 0 ? 1 : count;
        timeline.Looping = type;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return With([&](Timeline& timeline) { timeline.RealTime = realTime; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](Timeline& timeline) { timeline.AutoKill = autoKill; });
}

Tween Tween::SetTarget(const Tracked& target) const {
    return With([&](Timeline& timeline) { timeline.Target = target.Life(); });
}

Tween Tween::OnStart(const Action& callback) const {
    return With([&](Timeline& timeline) { timeline.Started.Add(callback); });
}

Tween Tween::OnUpdate(const Action& callback) const {
    return With([&](Timeline& timeline) { timeline.Updated.Add(callback); });
}

Tween Tween::OnComplete(const Action& callback) const {
    return With([&](Timeline& timeline) { timeline.Completed.Add(callback); });
}

Tween Tween::OnRewind(const Action& callback) const {
    return With([&](Timeline& timeline) { timeline.Rewound.Add(callback); });
}

void Tween::RemoveOnComplete(const Action& callback) const {
    With([&](Timeline& timeline) { timeline.Completed.Remove(callback); });
}

Tween Tween::Play() const {
    // A tween that has arrived at its end has nothing left to play forward, but can always set off
    // backward.
    return With([](Timeline& timeline) { timeline.Playing = timeline.Backwards || !timeline.IsComplete(); });
}

Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.Playing = false; });
}

Tween Tween::PlayForward() const {
    // The direction has to be set first, because Play decides by it whether there is anywhere to
    // go.
    return With([](Timeline& timeline) { timeline.Backwards = false; }).Play();
}

Tween Tween::PlayBackwards() const {
    return With([](Timeline& timeline) { timeline.Backwards = true; }).Play();
}

void Tween::Complete(bool withNestedCallbacks) const {
    With([&](Timeline& timeline) {
        if (timeline.IsEndless()) return;
        using enum Timeline::Notify;
        // The jump also skips whatever is left of the delay.
        timeline.DelayLeft = 0;
        if (timeline.Backwards) {
            timeline.MoveBackTo(0, OwnListeners);
        } else {
            timeline.MoveForwardTo(timeline.Duration(), withNestedCallbacks ? Everyone : OwnListeners);
        }
    });
}

void Tween::Kill(bool completeFirst) const {
    // Does nothing for an endless tween, which is then killed where it stands. Callbacks run here
    // may end the tween themselves, so the next step locks it anew.
    if (completeFirst) Complete();
    With([](Timeline& timeline) { timeline.Killed = true; });
}

bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    return timeline && timeline->Playing;
}

float Tween::Duration() const {
    const auto timeline = Lock();
    return timeline ? timeline->Duration() : 0;
}

float Tween::Elapsed() const {
    const auto timeline = Lock();
    return timeline ? timeline->Position() : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The unchecked cast holds because a filled Sequence comes only from TweenSequence, which puts
    // a SequenceTimeline in it. An empty handle casts to null.
    if (const auto sequence = std::static_pointer_cast<SequenceTimeline>(Lock())) {
        // The end so far becomes the start of this tween and of every Join until the next Append.
        // If the sequence is 0.5 seconds long, they all start at 0.5.
        sequence->LastAppendedAt = sequence->CycleSeconds;
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = std::static_pointer_cast<SequenceTimeline>(Lock());
    return sequence ? Insert(sequence->LastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto sequence = std::static_pointer_cast<SequenceTimeline>(Lock());
    // If either of the two has ended, the sequence stays as it is.
    if (const auto part = tween.Lock(); sequence && part) sequence->Insert(atSeconds, part);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A tween with nothing to apply only takes up time. It writes to no object, so the tween
    // system itself serves as its target.
    return Append(TweenProgress(Tweens(), seconds, nullptr));
}

Sequence Sequence::AppendCallback(const Action& callback) const {
    // A tween of no length, whose completion is the callback.
    return Append(TweenProgress(Tweens(), 0, nullptr).OnComplete(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, const Action& callback) const {
    return Insert(atSeconds, TweenProgress(Tweens(), 0, nullptr).OnComplete(callback));
}

Sequence TweenSequence(const Tracked& target) {
    return Sequence(Tweens().Adopt(std::make_shared<SequenceTimeline>(target)));
}

Tween TweenProgress(const Tracked& target, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin) {
    return Tween(
        Tweens().Adopt(std::make_shared<ProgressTimeline>(target, seconds, std::move(apply), std::move(begin))));
}

Tween TweenPunch(const Tracked& target, float seconds, int vibrato, float elasticity, std::function<void(float)> add) {
    // A single swing would have turning points only at 0 and never move, so there are at least 2.
    // A vibrato of 10 over half a second gives 5.
    const int swings = std::max(2, SaturatingCast(static_cast<float>(vibrato) * seconds));
    const auto apply = [=, add = std::move(add), last = 0.0f](float progress) mutable {
        const float offset = PunchOffset(progress, swings, elasticity);
        // Offsets of 0.4, 1 and 0.7 are passed on as 0.4, 0.6 and -0.3. Their sum is always the
        // latest offset, which is 0 at the end.
        add(offset - std::exchange(last, offset));
    };
    // PunchOffset already shapes the pace, so the default ease must not bend it a second time.
    return TweenProgress(target, seconds, apply).SetEase(Ease::Linear);
}

int KillTweens(const Tracked& target, bool completeFirst) {
    const std::vector<Tween> tweens = Tweens().TweensOf(target);
    // A callback of one tween may end another in the list. That one's handle is then empty and the
    // call does nothing, but it still counts.
    for (const Tween& tween : tweens) tween.Kill(completeFirst);
    return static_cast<int>(tweens.size());
}

int CompleteTweens(const Tracked& target, bool withNestedCallbacks) {
    const std::vector<Tween> tweens = Tweens().TweensOf(target);
    // Endless tweens are counted too, though Complete leaves them running.
    for (const Tween& tween : tweens) tween.Complete(withNestedCallbacks);
    return static_cast<int>(tweens.size());
}

int CountTweens(const Tracked& target) {
    return static_cast<int>(Tweens().TweensOf(target).size());
}

}  // namespace engine
